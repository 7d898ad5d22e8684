/*
 * Owns a button for each available language and decides which of them one popup shows. The same
 * suggestions serve both popups with opposite results: the short one shows them, the full one
 * hides them. With languages A, B, C and D and the suggestions D and B, the short popup has D and
 * B, the full one A and C.
 */
#include "shell/language/LanguageButtonsController.h"

#include "shell/language/SuggestedLanguages.h"
#include "shell/localization/LocalizationController.h"

namespace lumarix {

LanguageButtonsController::LanguageButtonsController(Node& list, bool isSelectLanguageFullView)
    : isSelectLanguageFullView(isSelectLanguageFullView) {
    for (const LocalizationType language : LocalizationController::AvailableLocalizations)
        languageButtons.push_back(std::make_unique<LanguageButton>(list, *this, language));
}

void LanguageButtonsController::UpdateLanguageButtonsState() {
    for (const auto& button : languageButtons)
        button->SetState(button->localizationType == LocalizationController::Instance->CurrentLocalizationType);
}

void LanguageButtonsController::UpdateLanguageButtons() {
    UpdateLanguageButtonsState();
    const LocalizationController& localization = *LocalizationController::Instance;
    const std::vector<LocalizationType> suggested = SuggestedLanguages(
        localization.countryLanguageMapping, localization.CurrentCountryCode, localization.CurrentLocalizationType);

    // Resets every button first, so suggestions from an earlier call leave no trace.
    for (const auto& button : languageButtons) button->Root().SetActive(isSelectLanguageFullView);
    for (const LocalizationType language : suggested) {
        // Every suggested language needs a button here, since the search result is used directly.
        Node& button = (*std::ranges::find(languageButtons, language, &LanguageButton::localizationType))->Root();
        if (!isSelectLanguageFullView) button.BringToFront();
        button.SetActive(!isSelectLanguageFullView);
    }
}

}  // namespace lumarix
