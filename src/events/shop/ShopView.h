#pragma once

#include "events/shop/FreeCoinsOffer.h"
#include "shell/views/Popup.h"

namespace lumarix {

/// The coins screen: what the player has, and the way to get more.
class ShopView final : public SplitPopup {
public:
    ShopView();

    void Construct() override;
    void OnLocalizationChanged() override;
    void ShowView(bool isBig, Action onCloseAction = {});

private:
    void OnBackButtonClicked();
    void SetupCoinsCount();
    void SetType(bool isBig);
    void FitFrame(bool isBig);

    Label& coinsLabel = Find("coinsLabel");
    Node& coinsBlock = Find("coinsBlock");
    Node& smallBlock = Find("smallBlock");
    Node& bigBlock = Find("bigBlock");
    FreeCoinsOffer offer;
    /// How far the coin total stands above the bottom of the frame, and the offer's room beneath it.
    const double coinsBlockY = coinsBlock.Position().y;
    const double offerRoom;
    Action OnCloseAction;
};

}  // namespace lumarix
