/*
 * Stores the caller's action on showing, hands the celebration to SlideIn as its callback, and
 * passes the action on when the player continues.
 */
#include "events/calendar/energy/EnergyReceiveView.h"

namespace lumarix {

EnergyReceiveView::EnergyReceiveView() : SlidingPopup("EnergyReceiveView") { HANDLE(OnContinueButtonClicked); }

void EnergyReceiveView::ShowView(Action onCloseAction) {
    OnCloseAction = std::move(onCloseAction);
    SlideIn([this] { celebration.Play(); });
}

void EnergyReceiveView::OnContinueButtonClicked() { CloseView(OnCloseAction); }

}  // namespace lumarix
