/*
 * Shows the coin total and the free coins offer in a small or a big layout. The total follows the
 * ExpendablesUpdated event, while ShowView sets layout, offer and frame in that order before it
 * opens.
 */
#include "events/shop/ShopView.h"

#include "core/flow/GameManager.h"
#include "core/flow/SavesController.h"
#include "shell/main/MainView.h"
#include "shell/views/ViewsManager.h"

namespace lumarix {

ShopView::ShopView()
    : SplitPopup("ShopView"),
      offer(Find("offerSlot"), "ShopView", [] { Views().mainView->UpdateCoins3Button(); }),
      offerRoom(coinsBlockY - Find("offerSlot").node.Position().y + offer.Root().Size().y / 2) {
    HANDLE(OnBackButtonClicked);
}

void ShopView::Construct() {
    SplitPopup::Construct();
    GameManager::Instance->ExpendablesUpdated.Subscribe(*this, [this] { SetupCoinsCount(); });
    SetupCoinsCount();
}

void ShopView::OnLocalizationChanged() {
    SplitPopup::OnLocalizationChanged();
    offer.OnLocalizationChanged();
}

void ShopView::ShowView(bool isBig, Action onCloseAction) {
    OnCloseAction = std::move(onCloseAction);
    SetType(isBig);
    // FitFrame reads whether the offer is active, so the offer has to be refreshed before it.
    offer.UpdateCoins3Button();
    FitFrame(isBig);
    Open();
}

void ShopView::OnBackButtonClicked() { CloseView(OnCloseAction); }

void ShopView::SetupCoinsCount() { coinsLabel.SetNumber(SavesController::playerSavesData.Coins); }

void ShopView::SetType(bool isBig) {
    smallBlock.SetActive(!isBig);
    bigBlock.SetActive(isBig);
}

// Without advertisements there is no offer, and the card closes up beneath the coin total.
void ShopView::FitFrame(bool isBig) {
    const double missing = offer.Root().IsActive() ? 0 : offerRoom;
    // Both values start from fixed measures, not from the present ones, so repeated openings do
    // not shrink the card further: with coinsBlockY at 300 and offerRoom at 260, the total goes to
    // 40 each time.
    frame.SetSize((isBig ? bigBlock : smallBlock).Size() - Vec2{0, missing});
    coinsBlock.SetY(coinsBlockY - missing);
}

}  // namespace lumarix
