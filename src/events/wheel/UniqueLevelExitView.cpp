/*
 * Yes closes the offer first and this popup from its callback, while no closes only this popup and
 * leaves the offer open.
 */
#include "events/wheel/UniqueLevelExitView.h"

#include "events/wheel/UniqueLevelView.h"
#include "shell/sound/SoundManager.h"
#include "shell/views/ViewsManager.h"

namespace lumarix {

UniqueLevelExitView::UniqueLevelExitView() : SplitPopup("UniqueLevelExitView") {
    HANDLE(OnYesButtonClicked);
    HANDLE(OnNoButtonClicked);
}

void UniqueLevelExitView::OnYesButtonClicked() {
    SoundManager::Instance->PlayClickSound();
    // This popup stays up until the callback runs, so its buttons are shut off first.
    container.interactable = false;
    Views().uniqueLevelView->CloseView([this] { CloseView(); });
}

void UniqueLevelExitView::OnNoButtonClicked() {
    SoundManager::Instance->PlayClickSound();
    CloseView();
}

}  // namespace lumarix
