#pragma once

#include "engine/Action.h"
#include "engine/Singleton.h"

namespace lumarix {

/// Loads, checks and shows the two ad units, and holds the callbacks of the latest showing.
class AdManager : public Singleton<AdManager> {
public:
    void SetRewardActionAndShow(Action reward, Action failed);
    /// An advertisement that is no longer there counts as a failure.
    void ShowRewardedDirect() const;
    void LoadRewarded() const;
    bool IsReadyRewardVideo() const;

    void SetInterstitialActionAndShow(Action reward, Action failed);
    void ShowInterstitialDirect() const;
    void LoadInterstitial() const;
    bool IsReadyInterstitial() const;

    /// Runs when a rewarded advertisement pays, or an interstitial one closes.
    Action OnRewardAction;
    Action OnFailedAction;
};

}  // namespace lumarix
