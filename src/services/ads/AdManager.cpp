/*
 * Loads and shows rewarded and interstitial ads through two helpers that work on either ad unit.
 * The caller's actions are stored first and the ad is shown after that. Both formats share one
 * pair of actions, so a new request of either kind replaces those of the last.
 */
#include "services/ads/AdManager.h"

#include "core/flow/GameConfig.h"
#include "engine/Log.h"
#include "platform/Ads.h"
#include "services/ads/ApplovinMAXPlugin.h"

namespace lumarix {
namespace {

AdUnit& Rewarded() { return Ads::Instance->Unit(AdFormat::Rewarded); }
AdUnit& Interstitial() { return Ads::Instance->Unit(AdFormat::Interstitial); }

void Load(AdUnit& unit) {
    // The purchase rule is checked here and not in Show, so an ad that is already loaded can still
    // be shown.
    if (!unit.IsReady() && !GameConfig::Instance->IsNoAnyAdsForUsersWhoMadeAnyPurchase()) unit.Load();
}

void Show(AdUnit& unit, std::string_view name, const std::string& unitId, const Action& onFailed) {
    // The failure action runs before this call returns, and no new load is started here.
    if (!unit.IsReady()) {
        Log::Warning("{0} not available", name);
        return Invoke(onFailed);
    }
    unit.Show();
    Log::Info("{0} ADS from MAX with {1}", name, unitId);
}

}  // namespace

void AdManager::SetRewardActionAndShow(Action reward, Action failed) {
    // Both are stored before showing, since OnFailedAction may be invoked at once when no ad is
    // ready.
    OnRewardAction = std::move(reward);
    OnFailedAction = std::move(failed);
    ShowRewardedDirect();
}

void AdManager::ShowRewardedDirect() const {
    Show(Rewarded(), "RewardedVideo", ApplovinMAXPlugin::Instance->ADUnitId_MAX_REWARD, OnFailedAction);
}

void AdManager::LoadRewarded() const { Load(Rewarded()); }

bool AdManager::IsReadyRewardVideo() const { return Rewarded().IsReady(); }

void AdManager::SetInterstitialActionAndShow(Action reward, Action failed) {
    OnRewardAction = std::move(reward);
    OnFailedAction = std::move(failed);
    ShowInterstitialDirect();
}

void AdManager::ShowInterstitialDirect() const {
    Show(Interstitial(), "Interstitial", ApplovinMAXPlugin::Instance->ADUnitId_MAX_INTERSTITIAL, OnFailedAction);
}

void AdManager::LoadInterstitial() const { Load(Interstitial()); }

bool AdManager::IsReadyInterstitial() const { return Interstitial().IsReady(); }

}  // namespace lumarix
