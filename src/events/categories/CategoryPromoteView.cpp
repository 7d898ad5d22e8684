/*
 * Closes the category invitation and, on acceptance, switches the main view's tab, closes the game
 * view if it is active and tries to start the rocket animation on the map.
 */
#include "events/categories/CategoryPromoteView.h"

#include "play/screen/GameView.h"
#include "shell/main/MainView.h"
#include "shell/map/MapController.h"
#include "shell/views/ViewsManager.h"

namespace lumarix {

CategoryPromoteView::CategoryPromoteView() : InvitationPopup("CategoryPromoteView") {
    HANDLE(OnCloseButtonClicked);
    HANDLE(OnDoButtonClicked);
}

void CategoryPromoteView::CloseView(Action onComplete) {
    Close([this] { Withdraw(); }, std::move(onComplete));
}

void CategoryPromoteView::OnDoButtonClicked() {
    MainView& mainView = *Views().mainView;
    mainView.OnTab2Clicked();
    Views().gameView->CloseViewIfActive(/*onlyGameViewContainer=*/true);
    mainView.mapController->TryStartRocketAnimation({}, /*isRetry=*/false);
    // OnCloseAction is left out here, as it belongs to declining.
    CloseView();
}

}  // namespace lumarix
