#pragma once

#include "services/accounts/AuthorizationsPopupCalls.h"
#include "shell/views/SlidingPopup.h"

namespace lumarix {

/// Tells that an account operation, or a reward link, failed.
class ErrorView final : public SlidingPopup {
public:
    ErrorView();

    void ShowView(AuthorizationsPopupCalls callType);

private:
    Label& descriptionText = Find("descriptionText");
    Label& tryAgainButtonText = Find("tryAgainButtonText");
};

}  // namespace lumarix
