/*
 * Holds what the offers share: a coin balance that follows the saves, payment, advertisements and
 * the way to the shop. A derived popup names its goods once in the constructor, and both the coin
 * charge and the advertisement are then booked under them.
 */
#include "play/offers/OfferPopup.h"

#include "core/flow/GameConfig.h"
#include "core/flow/GameManager.h"
#include "core/flow/SavesController.h"
#include "events/shop/ShopView.h"
#include "services/ads/AdsLoadingView.h"
#include "shell/views/ViewsManager.h"

namespace lumarix {

OfferPopup::OfferPopup(std::string_view layout, std::string_view adButtonName, RewardType goods)
    : BlurPopup(layout, Entrance::Scale), goods(goods), adButton(Find(adButtonName)) {}

void OfferPopup::Construct() {
    BlurPopup::Construct();
    GameManager::Instance->ExpendablesUpdated.Subscribe(*this, [this] { SetCoinsAmount(); });
}

void OfferPopup::OnLocalizationChanged() {
    BlurPopup::OnLocalizationChanged();
    SetCoinsAmount();
    SetupView();
}

void OfferPopup::SetCoinsAmount() { coinsAmount.SetNumber(SavesController::playerSavesData.Coins); }

void OfferPopup::OpenOffer(Action onAnimation) {
    // Decided at each opening, since a purchase made in the meantime can take the advertisement
    // away.
    adButton.SetActive(!GameConfig::Instance->IsNoAnyAdsForUsersWhoMadeAnyPurchase());
    Open(std::move(onAnimation));
}

bool OfferPopup::TryToPay(int price, Action onShopClosed) const {
    // A balance equal to the price is enough: 5 coins pay a price of 5 and leave 0. The caller
    // must hand over the goods only on true; onShopClosed is passed on only when the payment is
    // refused.
    if (SavesController::playerSavesData.Coins < price) {
        Views().ShowCorrectViewIfNoCoins(std::move(onShopClosed));
        return false;
    }
    SavesController::RemoveCoins(price, goods);
    return true;
}

void OfferPopup::PlayAd(Action reward, Action failed) const {
    Views().adsLoadingView->ShowView(false, goods, std::move(reward), std::move(failed));
}

void OfferPopup::OpenShop(Action onCloseAction) { Views().shopView->ShowView(false, std::move(onCloseAction)); }

}  // namespace lumarix
