/*
 * Two buttons close this popup by different routes: continue hands on the action stored by
 * ShowView, the other hands on a switch to tab 3.
 */
#include "events/calendar/energy/EnergyRestoredView.h"

#include "shell/main/MainView.h"
#include "shell/views/ViewsManager.h"

namespace lumarix {

EnergyRestoredView::EnergyRestoredView() : BlurPopup("EnergyRestoredView", Entrance::Scale) {
    HANDLE(OnContinueButtonClicked);
    HANDLE(OnGoToEventsButtonClicked);
}

void EnergyRestoredView::ShowView(Action onCloseAction) {
    OnCloseAction = std::move(onCloseAction);
    Open([this] { celebration.Play(); });
}

void EnergyRestoredView::OnContinueButtonClicked() { CloseView(OnCloseAction); }

// The tab switch takes the place of OnCloseAction, which this route does not run.
void EnergyRestoredView::OnGoToEventsButtonClicked() {
    CloseView([] { Views().mainView->OnTab3Clicked(); });
}

}  // namespace lumarix
