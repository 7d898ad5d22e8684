#pragma once

#include "events/shop/FreeCoinsOffer.h"
#include "shell/main/TabBadge.h"

namespace lumarix {

/// The main screen's free-coins offer, and the way to the coins screen.
class ShopPanel {
public:
    explicit ShopPanel(Component& view);

    void OnLocalizationChanged() { offer.OnLocalizationChanged(); }
    void UpdateCoins3Button();

    TabBadge badge;

private:
    void UpdateShopNotificationsIcon();
    void OnMoreOffersButtonClicked();

    Node& offerSlot;
    FreeCoinsOffer offer;
};

}  // namespace lumarix
