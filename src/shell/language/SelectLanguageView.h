#pragma once

#include "shell/language/LanguageButtonsController.h"
#include "shell/language/LanguagePageShowFrom.h"
#include "shell/views/Popup.h"

namespace lumarix {

/// Offers the languages of the player's country, and the current one.
class SelectLanguageView final : public SplitPopup {
public:
    SelectLanguageView();

    void OnLocalizationChanged() override;

    void ShowView(LanguagePageShowFrom languagePageShowFrom, Action onCloseAction = {});
    void CloseView() { SplitPopup::CloseView(OnCloseAction); }

    /// Lists the suggestions afresh, on a card just tall enough for them.
    void UpdateLanguageButtons();

    LanguagePageShowFrom shownFrom = LanguagePageShowFrom::FirstSession;

private:
    void OnCloseButtonClicked() { CloseView(); }
    void OnPlayButtonClicked() { CloseView(); }
    void OnOtherButtonClicked();

    Node& list = Find("list");
    Label& otherButtonText = Find("otherButtonText");
    LanguageButtonsController languageButtonsController{list, false};
    Action OnCloseAction;
};

}  // namespace lumarix
