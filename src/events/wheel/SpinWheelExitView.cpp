/*
 * Asks the player to confirm leaving the wheel: yes closes the wheel view and then this popup, no
 * closes only this popup and leaves the wheel as it was.
 */
#include "events/wheel/SpinWheelExitView.h"

#include "events/wheel/SpinWheelView.h"
#include "shell/sound/SoundManager.h"
#include "shell/views/ViewsManager.h"

namespace lumarix {

SpinWheelExitView::SpinWheelExitView() : SplitPopup("SpinWheelExitView") {
    HANDLE(OnYesButtonClicked);
    HANDLE(OnNoButtonClicked);
}

void SpinWheelExitView::OnYesButtonClicked() {
    SoundManager::Instance->PlayClickSound();
    Views().spinWheelView->CloseView();
    CloseView();
}

void SpinWheelExitView::OnNoButtonClicked() {
    SoundManager::Instance->PlayClickSound();
    CloseView();
}

}  // namespace lumarix
