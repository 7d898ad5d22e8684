#pragma once

#include "services/accounts/AuthorizationsPopupCalls.h"
#include "shell/views/SlidingPopup.h"

namespace lumarix {

/// Tells that an account operation went through.
class SuccessView final : public SlidingPopup {
public:
    SuccessView();

    void ShowView(AuthorizationsPopupCalls callType, Action onCloseAction = {});

private:
    Label& descriptionText = Find("descriptionText");
    Action OnCloseAction;
};

}  // namespace lumarix
