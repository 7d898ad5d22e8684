/*
 * Closes the unlock popup in two steps, withdrawing the invitation first, and has the main button
 * switch tabs on completion.
 */
#include "events/calendar/notices/EventUnlockView.h"

#include "shell/main/MainView.h"
#include "shell/views/ViewsManager.h"

namespace lumarix {

EventUnlockView::EventUnlockView() : InvitationPopup("EventUnlockView") {
    HANDLE(OnMainButtonClicked);
    HANDLE(OnAsistButtonClicked);
}

void EventUnlockView::CloseView(Action onComplete) {
    // Qualified, because a plain CloseView would call this method again.
    Withdraw().Then([this, onComplete] { BlurPopup::CloseView(onComplete); });
}

void EventUnlockView::OnMainButtonClicked() {
    CloseView([] { Views().mainView->OnTab3Clicked(); });
}

}  // namespace lumarix
