#include "play/offers/OfferPopup.h"

#include "core/flow/GameConfig.h"
#include "core/flow/GameManager.h"
#include "core/flow/SavesController.h"
#include "events/shop/ShopView.h"
#include "services/ads/AdsLoadingView.h"
#include "shell/views/ViewsManager.h"

namespace lumarix {
namespace {

constexpr double kStepAsideSeconds = 0.2;

}  // namespace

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
    adButton.SetActive(!GameConfig::Instance->IsNoAnyAdsForUsersWhoMadeAnyPurchase());
    frame.SetAlpha(1);  // a coins screen that was closed by a restart left it hidden
    Open(std::move(onAnimation));
}

bool OfferPopup::TryToPay(int price, Action onShopClosed) {
    if (SavesController::playerSavesData.Coins < price) {
        Views().ShowCorrectViewIfNoCoins(StepAside(std::move(onShopClosed)));
        return false;
    }
    SavesController::RemoveCoins(price, goods);
    return true;
}

void OfferPopup::PlayAd(Action reward, Action failed) const {
    Views().adsLoadingView->ShowView(false, goods, std::move(reward), std::move(failed));
}

void OfferPopup::OpenShop(Action onCloseAction) {
    Views().shopView->ShowView(false, StepAside(std::move(onCloseAction)));
}

// The coins screen is smaller than an offer, whose close button and title would show beside its own.
Action OfferPopup::StepAside(Action onBack) {
    frame.TweenAlpha(0, kStepAsideSeconds);
    return [this, onBack = std::move(onBack)] {
        frame.TweenAlpha(1, kStepAsideSeconds);
        Invoke(onBack);
    };
}

}  // namespace lumarix
