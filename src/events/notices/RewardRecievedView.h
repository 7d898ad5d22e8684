#pragma once

#include "shell/views/Popup.h"

namespace lumarix {

enum class RewardReceivedViewRewardType { Coin, Hint, Energy };

/// Shows what a reward link has paid.
class RewardRecievedView final : public BlurPopup {
public:
    RewardRecievedView();

    void ShowView(RewardReceivedViewRewardType rewardType, int receiveRewardsCount);

private:
    void OnTakeButtonClicked();
};

}  // namespace lumarix
