#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include "core/model/CountryLanguageMapping.h"
#include "core/model/LocalizationKeys.h"
#include "core/model/LocalizationTableModel.h"
#include "core/model/LocalizationType.h"
#include "engine/Singleton.h"

namespace lumarix {

/// Knows the player's language and country, and gives every text in that language.
class LocalizationController : public Singleton<LocalizationController> {
public:
    static constexpr auto AvailableLocalizations = kAllLanguages;

    LocalizationController();

    /// Loads the tables and takes the language from the player record, or from the country on a first start.
    void Init();
    void ChangeLocalization(LocalizationType localizationType);

    std::string GetTranslation(LocalizationKeys localizationKey) const;
    std::string GetCategoryTitleTranslation(int index) const;

    /// English for a code that is not one of ours.
    static LocalizationType GetLocalizationTypeByCode(std::string_view languageCode);
    /// These two ask the device, whatever the player has chosen.
    static std::string GetLanguageCode();
    static std::string GetCountryCode();

    LocalizationType CurrentLocalizationType = LocalizationType::None;
    std::string CurrentCountryCode;   ///< Fixed at the first start.
    std::string CurrentLanguageCode;  ///< The device's.
    bool IsFirstStart = false;
    CountryLanguageMapping countryLanguageMapping;

private:
    void ChooseLanguageByCountry();
    void RestoreSavedLanguage();

    LocalizationTableModel localizationTableModel;
};

/// Short for the controller's `GetTranslation`.
std::string Translate(LocalizationKeys key);
/// Words put together as the player's language writes them.
std::string JoinWords(std::initializer_list<std::string> words);
/// Without the marks that tell the game's labels where a line may break, for what leaves the game.
std::string TranslateForOutside(LocalizationKeys key);

}  // namespace lumarix
