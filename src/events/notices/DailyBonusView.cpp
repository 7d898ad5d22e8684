/*
 * Slides the popup in, starts its animation and sound from the slide's callback, and hands the
 * caller's action to CloseView when the player taps OK; no hints are granted here.
 */
#include "events/notices/DailyBonusView.h"

#include "shell/sound/SoundManager.h"

namespace lumarix {

DailyBonusView::DailyBonusView() : SlidingPopup("DailyBonusView") { HANDLE(OnOkButtonClicked); }

void DailyBonusView::ShowView(Action onCloseAction) {
    OnCloseAction = std::move(onCloseAction);
    SlideIn([this] {
        mainAnimation.Play("Premium/Pop_Up_Daily Bonus/Start");
        mainAnimation.QueueLoop("Premium/Pop_Up_Daily Bonus/Loop");
        PlaySound(&SoundManager::jewelPopupSound);
    });
}

void DailyBonusView::OnOkButtonClicked() { CloseView(OnCloseAction); }

}  // namespace lumarix
