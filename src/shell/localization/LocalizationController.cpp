/*
 * Chooses the language and country at start-up and answers every text lookup from then on. Init
 * loads the tables, reads the device's codes, and then either picks a language by country or
 * restores the one in the player record. CurrentLocalizationType is the state the lookups share:
 * GetTranslation, and through it the free function Translate, reads it on each call, so a change
 * takes effect at the next lookup. Texts already on screen need the views to be told, which
 * ChangeLocalization does.
 */
#include "shell/localization/LocalizationController.h"

#include "core/flow/GameConfig.h"
#include "core/flow/SavesController.h"
#include "engine/EnumNames.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/Strings.h"
#include "engine/scene/Component.h"
#include "engine/scene/TextBlock.h"
#include "platform/Device.h"
#include "services/analytics/FirebaseAnalyticsPlugin.h"
#include "services/messaging/FirebaseMessagingPlugin.h"
#include "shell/views/ViewsManager.h"

namespace lumarix {
namespace {

constexpr char separator = '-';

/// A table that cannot be read leaves the one that was there.
template <class Table>
void LoadTable(Table& table, const std::string& route, std::string_view fileName) {
    // Both failures, no text and bad JSON, end in the log and not in an exception, so Init goes on
    // with whatever the table held before.
    const std::optional<std::string> text = Resources::Text(route);
    if (!text) {
        Log::Error("Failed to load the {0} file.", fileName);
        return;
    }
    try {
        // If FromJson throws, the assignment never happens, so a broken file cannot leave the
        // table half filled.
        table = Table::FromJson(*text);
    } catch (const std::exception& error) {
        Log::Error("{0}", error.what());
    }
}

// Throws for an unknown name, unlike GetCategoryTitleTranslation, which logs and returns an empty
// text.
std::string TranslateByName(std::string_view name) {
    if (const auto key = ParseEnum<LocalizationKeys>(name)) return Translate(*key);
    throw std::runtime_error(fmt::format("There is no text with the key '{0}'.", name));
}

}  // namespace

LocalizationController::LocalizationController() { Component::Translator = TranslateByName; }

void LocalizationController::Init() {
    const Config& config = GameConfig::Instance->Config;
    // The tables come first because ChooseLanguageByCountry reads countryLanguageMapping.
    LoadTable(localizationTableModel, config.localizationTableRoute, "LocalizationTable.json");
    LoadTable(countryLanguageMapping, config.countryLanguageMappingRoute, "CountryLanguageMapping.json");

    CurrentLanguageCode = GetLanguageCode();
    CurrentCountryCode = GetCountryCode();
    Log::Info("languageCode: {0} countryCode: {1}", CurrentLanguageCode, CurrentCountryCode);

    // An empty Loc is what marks a first start. ChooseLanguageByCountry fills it, so the next
    // start with that record takes the other branch.
    IsFirstStart = SavesController::playerSavesData.Loc.empty();
    if (IsFirstStart) {
        ChooseLanguageByCountry();
    } else {
        RestoreSavedLanguage();
    }
}

void LocalizationController::ChooseLanguageByCountry() {
    const std::vector<std::string> codes = countryLanguageMapping.LanguagesOf(CurrentCountryCode);
    // Only the first language listed for the country counts; a country with none gets English.
    CurrentLocalizationType = codes.empty() ? LocalizationType::EN : GetLocalizationTypeByCode(codes.front());
    SavesController::playerSavesData.Loc = NameOf(CurrentLocalizationType);
    SavesController::playerSavesData.CountryCode = CurrentCountryCode;
    SavesController::SavePlayerData(false);
}

void LocalizationController::RestoreSavedLanguage() {
    PlayerSavesData& saves = SavesController::playerSavesData;
    // A name that no longer parses is treated like None, and both become English. The record's own
    // Loc is left as it was.
    const LocalizationType saved = ParseEnum<LocalizationType>(saves.Loc).value_or(LocalizationType::None);
    CurrentLocalizationType = saved == LocalizationType::None ? LocalizationType::EN : saved;
    // A record can have a language but no country. It then takes the device's country once and
    // keeps it, even if the device later reports another.
    if (saves.CountryCode.empty()) {
        saves.CountryCode = CurrentCountryCode;
        SavesController::SavePlayerData(false);
    }
    CurrentCountryCode = saves.CountryCode;
}

void LocalizationController::ChangeLocalization(LocalizationType localizationType) {
    if (localizationType == CurrentLocalizationType) return;

    // The new language must be in place before the views are told, since they fetch their texts
    // again through Translate.
    CurrentLocalizationType = localizationType;
    SavesController::playerSavesData.Loc = NameOf(localizationType);
    SavesController::SavePlayerData(false);
    Views().OnLocalizationChanged();
    FirebaseAnalyticsPlugin::Instance->UpdateCurrentUserProperties();
    FirebaseMessagingPlugin::Instance->UpdateSubscriptionToAllTopics();
}

std::string LocalizationController::GetTranslation(LocalizationKeys localizationKey) const {
    // None is the value before Init has chosen a language; a lookup that early yields an empty
    // text and a log entry.
    if (CurrentLocalizationType != LocalizationType::None)
        return localizationTableModel.Translate(localizationKey, CurrentLocalizationType);
    Log::Error("CurrentLocalizationType = None");
    return {};
}

std::string LocalizationController::GetCategoryTitleTranslation(int index) const {
    // The index counts from 0 and the keys from 1: index 0 reads Category1Title_MainView.
    if (const auto key = ParseEnum<LocalizationKeys>(fmt::format("Category{0}Title_MainView", index + 1)))
        return GetTranslation(*key);
    Log::Error("Wrong category index");
    return {};
}

LocalizationType LocalizationController::GetLocalizationTypeByCode(std::string_view languageCode) {
    for (const LocalizationType language : AvailableLocalizations) {
        // Only the enum's name is lowered, so the code must come in lower case: "JA" would match
        // nothing and come back as EN.
        if (ToLower(NameOf(language)) == languageCode) return language;
    }
    return LocalizationType::EN;
}

std::string LocalizationController::GetLanguageCode() {
    const std::string& culture = Device::Instance->facts.culture;
    // "pt-BR" gives "pt". Without a separator find returns npos, and substr then keeps the whole
    // string, so "pt" also gives "pt".
    return culture.empty() ? "en" : culture.substr(0, culture.find(separator));
}

std::string LocalizationController::GetCountryCode() {
    const std::string& culture = Device::Instance->facts.culture;
    // "pt-BR" gives "BR"; an empty culture, or one with no separator such as "pt", gives "US".
    const std::size_t end = culture.find(separator);
    return end == std::string::npos ? "US" : culture.substr(end + 1);
}

std::string Translate(LocalizationKeys key) { return LocalizationController::Instance->GetTranslation(key); }

std::string JoinWords(std::initializer_list<std::string> words) {
    // Japanese sets no blank between words; the phrase mark keeps the place where the line may break.
    const bool japanese = LocalizationController::Instance->CurrentLocalizationType == LocalizationType::JA;
    const std::string_view between = japanese ? "\u200B" : " ";
    std::string joined;
    // The separator is added only once something has been written, so "Level" and "5" give "Level
    // 5" with no blank in front.
    for (const std::string& word : words) joined.append(joined.empty() ? "" : between).append(word);
    return joined;
}
std::string TranslateForOutside(LocalizationKeys key) { return TextBlock::Unmarked(Translate(key)); }

}  // namespace lumarix
