/*
 * Shows the bonus and adds the coins when the take button is clicked, not when the popup opens.
 * Label and payout both use kCoins, so they agree.
 */
#include "services/accounts/popups/ConnectBonusView.h"

#include <fmt/core.h>

#include "core/flow/SavesController.h"
#include "shell/sound/SoundManager.h"

namespace lumarix {

ConnectBonusView::ConnectBonusView() : SlidingPopup("ConnectBonusView", Layer::System) {
    HANDLE(OnTakeButtonClicked);
    Find<Label>("amountText").SetText(fmt::format("+{0}", kCoins));
}

void ConnectBonusView::ShowView() {
    SlideIn([] { PlaySound(&SoundManager::jewelPopupSound); });
}

void ConnectBonusView::OnTakeButtonClicked() {
    SavesController::AddCoins(kCoins);
    CloseView();
}

}  // namespace lumarix
