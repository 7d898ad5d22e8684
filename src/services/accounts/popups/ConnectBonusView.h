#pragma once

#include "shell/views/SlidingPopup.h"

namespace lumarix {

/// Hands out the coins for connecting a provider for the first time.
class ConnectBonusView final : public SlidingPopup {
public:
    static constexpr int kCoins = 10;

    ConnectBonusView();

    void ShowView();

private:
    void OnTakeButtonClicked();
};

}  // namespace lumarix
