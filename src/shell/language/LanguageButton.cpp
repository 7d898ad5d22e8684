/*
 * Shows one language as a button and switches the game to it when tapped. The enum value of the
 * language serves as control index and as position in the table of names, and its enum name picks
 * the flag. A tap changes the language, has the controller mark the buttons again, reports the
 * choice and, in the full list, closes that popup.
 */
#include "shell/language/LanguageButton.h"

#include "engine/EnumNames.h"
#include "services/analytics/FirebaseAnalyticsPlugin.h"
#include "shell/language/SelectLanguageFullView.h"
#include "shell/language/SelectLanguageView.h"
#include "shell/localization/LocalizationController.h"
#include "shell/views/ViewsManager.h"

namespace lumarix {
namespace {

/// By `LocalizationType`. They are never translated, so that players find their own from any other.
constexpr std::string_view kOwnNames[] = {
    "",         "English",   "Українська", "Русский",    "Polski",   "Deutsch", "Español",
    "Français", "Português", "Čeština",    "日本語",     "Italiano", "Türkçe",  "Bahasa Indonesia",
    "Svenska",  "Dansk",     "Ελληνικά",   "Slovenčina", "Magyar",   "Română",  "Português (Brasil)"};
// The extra one is for the entry at index 0, ahead of the languages. The table has 21 entries for
// 20 languages, and value 5 shows "Deutsch". The check catches a missing name but not two swapped
// ones.
static_assert(std::size(kOwnNames) == kAllLanguages.size() + 1);

}  // namespace

LanguageButton::LanguageButton(Node& parent, LanguageButtonsController& controller, LocalizationType localizationType)
    : Component("LanguageButton", parent), localizationType(localizationType), languageButtonsController(controller) {
    HANDLE(OnLanguageButtonClicked);
    SetControlIndex(static_cast<int>(localizationType));
    Find<Label>("name").SetText(kOwnNames[static_cast<size_t>(localizationType)]);
    Find<Image>("flag").SetSprite(Sprite::Art(std::string("flags/").append(NameOf(localizationType))));
}

void LanguageButton::SetState(bool isActive) {
    selectedImage.SetActive(isActive);
    mainImage.SetLook(isActive ? 1 : 0);
}

void LanguageButton::OnLanguageButtonClicked() {
    LocalizationController::Instance->ChangeLocalization(localizationType);
    // Must follow the change, because the controller marks the button that matches the current
    // language.
    languageButtonsController.UpdateLanguageButtonsState();
    // The origin is read from the short popup, also for a tap in the full list, which records none
    // itself.
    FirebaseAnalyticsPlugin::Instance->LogEventLanguageSelectTap(NameOf(Views().selectLanguageView->shownFrom),
                                                                 NameOf(localizationType));
    if (languageButtonsController.isSelectLanguageFullView) Views().selectLanguageFullView->OnCloseButtonClicked();
}

}  // namespace lumarix
