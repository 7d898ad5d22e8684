/*
 * Opens the full language list, refreshed and scrolled to its start.
 */
#include "shell/language/SelectLanguageFullView.h"

#include "shell/language/SelectLanguageView.h"
#include "shell/views/ViewsManager.h"

namespace lumarix {

SelectLanguageFullView::SelectLanguageFullView() : SplitPopup("SelectLanguageFullView") {
    HANDLE(OnCloseButtonClicked);
}

void SelectLanguageFullView::ShowView() {
    languageButtonsController.UpdateLanguageButtons();
    scrollRect.ScrollTo(0);
    Open();
}

void SelectLanguageFullView::OnCloseButtonClicked() {
    // A language just picked here becomes a suggestion, so the short popup has to list its buttons
    // again.
    Views().selectLanguageView->UpdateLanguageButtons();
    CloseView();
}

}  // namespace lumarix
