/*
 * Declares the popup for a received reward together with the enum that picks its look.
 */
#pragma once

#include "shell/views/SlidingPopup.h"

namespace lumarix {

// The values index kLooks in the .cpp, so a new type needs a row at the same place.
enum class RewardReceivedViewRewardType { Coin, Hint, Energy };

/// Shows what a reward link has paid.
class RewardRecievedView final : public SlidingPopup {
public:
    RewardRecievedView();

    void ShowView(RewardReceivedViewRewardType rewardType, int receiveRewardsCount);

private:
    void OnTakeButtonClicked();

    Image& rewardImage = Find("rewardImage");
    Label& amountText = Find("amountText");
    Rig& characterAnimation = Find("characterAnimation");
    Rig& lightningAnimation = Find("lightningAnimation");
    RewardReceivedViewRewardType currentRewardType = RewardReceivedViewRewardType::Coin;
};

}  // namespace lumarix
