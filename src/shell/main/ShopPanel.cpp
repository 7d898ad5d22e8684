/*
 * Ties the free-coins offer to the shop badge, which shows 1 while the offer is available and
 * hides otherwise.
 */
#include "shell/main/ShopPanel.h"

#include "core/flow/GameConfig.h"
#include "events/shop/ShopView.h"
#include "shell/views/ViewsManager.h"

namespace lumarix {

// The offer's callback keeps this pointer, so the panel must stay where it was built.
ShopPanel::ShopPanel(Component& view)
    : badge(view, "shopNotificationIcon"),
      offerSlot(view.Find("freeCoinsSlot")),
      offer(offerSlot, "MainView", [this] { UpdateShopNotificationsIcon(); }) {
    view.Handle("OnMoreOffersButtonClicked", this, &ShopPanel::OnMoreOffersButtonClicked);
}

void ShopPanel::UpdateCoins3Button() {
    offer.UpdateCoins3Button();
    // Comes after the offer's own update, so the slot ends up hidden whatever that did.
    if (GameConfig::Instance->IsNoAnyAdsForUsersWhoMadeAnyPurchase()) return offerSlot.SetActive(false);
    UpdateShopNotificationsIcon();
}

void ShopPanel::UpdateShopNotificationsIcon() { badge.Show(FreeCoinsOffer::IsAvailable() ? 1 : 0); }

void ShopPanel::OnMoreOffersButtonClicked() { Views().shopView->ShowView(true); }

}  // namespace lumarix
