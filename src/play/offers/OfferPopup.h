#pragma once

#include "core/model/RewardType.h"
#include "shell/views/Popup.h"

namespace lumarix {

/// A popup that sells help in a level, for coins or for watching an advertisement.
class OfferPopup : public BlurPopup {
public:
    void Construct() override;
    void OnLocalizationChanged() override;

protected:
    OfferPopup(std::string_view layout, std::string_view adButtonName, RewardType goods);

    /// Writes the texts that are more than a translation.
    virtual void SetupView() = 0;

    void OpenOffer(Action onAnimation = {});
    /// A player who is short of coins is sent to the coins screen instead, and nothing is charged.
    bool TryToPay(int price, Action onShopClosed = {}) const;
    void PlayAd(Action reward, Action failed = {}) const;
    static void OpenShop(Action onCloseAction = {});

private:
    void SetCoinsAmount();

    const RewardType goods;
    Button& adButton;
    Label& coinsAmount = Find("coinsAmount");
};

}  // namespace lumarix
