#pragma once

#include "shell/views/Popup.h"

namespace lumarix {

/// Confirms the coins that following a link has paid.
class SocialSubscriptionSuccessView final : public BlurPopup {
public:
    SocialSubscriptionSuccessView();

    void ShowView(Action onCloseAction = {});

private:
    void OnClickTakeButton();

    Label& amountText = Find("amountText");
    Action OnCloseAction;
};

}  // namespace lumarix
