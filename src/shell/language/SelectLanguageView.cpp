/*
 * Runs the short language popup: it fills the list, fits the frame to it and leads on to the full
 * list.
 */
#include "shell/language/SelectLanguageView.h"

#include "shell/language/SelectLanguageFullView.h"
#include "shell/localization/LocalizationController.h"
#include "shell/views/ViewsManager.h"

namespace lumarix {
namespace {

constexpr double kRoomForButtons = 580;

}  // namespace

SelectLanguageView::SelectLanguageView() : SplitPopup("SelectLanguageView") {
    HANDLE(OnCloseButtonClicked);
    HANDLE(OnPlayButtonClicked);
    HANDLE(OnOtherButtonClicked);
}

void SelectLanguageView::OnLocalizationChanged() {
    SplitPopup::OnLocalizationChanged();
    otherButtonText.SetText(Translate(LocalizationKeys::OtherLanguagesButton_SelectLanguageView) +
                            " <sprite name=\"DropDown\">");
}

void SelectLanguageView::ShowView(LanguagePageShowFrom languagePageShowFrom, Action onCloseAction) {
    // Kept until CloseView, which both the close and the play button reach.
    OnCloseAction = std::move(onCloseAction);
    shownFrom = languagePageShowFrom;
    UpdateLanguageButtons();
    Open();
}

void SelectLanguageView::UpdateLanguageButtons() {
    languageButtonsController.UpdateLanguageButtons();
    // Comes after the buttons are updated, since the height depends on which of them are shown.
    FitFrameTo(list, kRoomForButtons);
}

void SelectLanguageView::OnOtherButtonClicked() { Views().selectLanguageFullView->ShowView(); }

}  // namespace lumarix
