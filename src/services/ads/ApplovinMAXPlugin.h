#pragma once

#include <string>

#include "engine/Owner.h"
#include "engine/Singleton.h"
#include "platform/Ads.h"
#include "services/ads/RevenueGate.h"

namespace lumarix {

/// Starts the advertising service, keeps both of its units loaded, and books what they earn.
class ApplovinMAXPlugin : public Singleton<ApplovinMAXPlugin>, Owner {
public:
    ApplovinMAXPlugin();

    void Init();
    void SetUserId(const std::string& userId) const;
    void LoadFirstInterstitialAndRewardedAds() const;
    bool IsGDPR() const;
    void LoadAndShowCmpFlow() const;
    void ShowMediationDebugger() const;

    const std::string ADUnitId_MAX_INTERSTITIAL;
    const std::string ADUnitId_MAX_REWARD;
    bool IsInitialized = false;

    // Of the last advertisement that reported revenue, for the support diagnostics.
    std::string lastShownAdType = "None";
    std::string lastShownAdNetwork = "None";
    std::string lastShownAdUnitId = "None";
    std::string lastShownAdCreativeId = "None";

private:
    void OnSdkInitialized();
    void ListenToInterstitial();
    void ListenToRewarded();
    void RetryLater(int& retryDelay, Action load);
    void OnAdRevenuePaid(std::string_view eventName, const AdInfo& info);

    int retryDelayInterstitial = 0;
    int retryDelayRewarded = 0;
    RevenueGate revenueGate;
};

}  // namespace lumarix
