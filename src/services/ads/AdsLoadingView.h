#pragma once

#include "core/model/RewardType.h"
#include "shell/views/Popup.h"

namespace lumarix {

/// The first step of every rewarded offer: it shows the advertisement that is loaded, or says that there is none.
class AdsLoadingView final : public BlurPopup {
public:
    AdsLoadingView();

    void Construct() override;
    /// The caller's `reward` grants the reward. A player who leaves the advertisement early gets neither callback.
    void ShowView(bool isInterstitial, RewardType rewardType, Action reward, Action failed = {});
    void CloseView(Action onCompleteAction);

    RewardType currentRewardType = RewardType::hint;

private:
    Routine ShowAds(bool isInterstitial);
    /// Nothing: an advertisement cannot be skipped from here, and the button is never shown.
    void OnSkipButtonClick() {}

    Label& descriptionText = Find("descriptionText");
    Button& skipButton = Find("skipButton");
    Label& skipButtonText = Find("skipButtonText");
    Rig& spinner = Find("spinner");
    Action Reward;
    Action Failed;
    RoutineHandle readiness;
};

}  // namespace lumarix
