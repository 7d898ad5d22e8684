/*
 * Stands between a request for an advertisement and its showing. ShowView keeps the two callbacks
 * and opens the popup, and the action given to Open starts ShowAds as a routine held in readiness.
 * ShowAds either closes the popup and passes the callbacks on to AdManager, or shows a failure
 * text for a configured time and closes with Failed.
 */
#include "services/ads/AdsLoadingView.h"

#include "core/flow/GameConfig.h"
#include "engine/EnumNames.h"
#include "engine/Log.h"
#include "services/ads/AdManager.h"
#include "services/analytics/FirebaseAnalyticsPlugin.h"
#include "shell/localization/LocalizationController.h"

namespace lumarix {

AdsLoadingView::AdsLoadingView() : BlurPopup("AdsLoadingView", Entrance::Scale) { HANDLE(OnSkipButtonClick); }

void AdsLoadingView::Construct() {
    // A routine left from an earlier showing could otherwise go on and close the rebuilt popup.
    readiness.Kill();
    BlurPopup::Construct();
}

void AdsLoadingView::ShowView(bool isInterstitial, RewardType rewardType, Action reward, Action failed) {
    Reward = std::move(reward);
    Failed = std::move(failed);
    currentRewardType = rewardType;
    skipButton.SetActive(false);
    descriptionText.SetText(Translate(LocalizationKeys::Title_LoadingView));
    skipButtonText.SetText(Translate(LocalizationKeys::SkipText_Common));
    spinner.Loop("Loop");
    Open({}, [this, isInterstitial] { readiness.Start(ShowAds(isInterstitial)); });
    // Counted at the request, before the check for a loaded advertisement; interstitials are not
    // counted.
    if (!isInterstitial) FirebaseAnalyticsPlugin::Instance->LogEventRewardedAdClick(NameOf(rewardType));
}

void AdsLoadingView::CloseView(Action onCompleteAction) {
    readiness.Kill();
    BlurPopup::CloseView(std::move(onCompleteAction));
}

Routine AdsLoadingView::ShowAds(bool isInterstitial) {
    Log::Info("ShowAds");
    co_await NextFrame();
    AdManager& ads = *AdManager::Instance;
    if (isInterstitial ? ads.IsReadyInterstitial() : ads.IsReadyRewardVideo()) {
        const auto show =
            isInterstitial ? &AdManager::SetInterstitialActionAndShow : &AdManager::SetRewardActionAndShow;
        // The showing is the completion action of the close, so the popup is told to close first.
        co_return CloseView([this, &ads, show] { (ads.*show)(Reward, Failed); });
    }
    descriptionText.SetText(Translate(LocalizationKeys::CantLoadAdsDescription_AdsLoadingView));
    spinner.Play("Failed");
    co_await Seconds(GameConfig::Instance->Config.delayBeforeCloseAdsPopupIfLoadingFailed);
    CloseView(Failed);
}

}  // namespace lumarix
