#pragma once

#include "services/accounts/AuthorizationsPopupCalls.h"
#include "services/accounts/popups/ConfirmationPopup.h"

namespace lumarix {

/// Asks before a provider is unlinked, the player signed out or the account deleted.
class WarningView final : public ConfirmationPopup {
public:
    WarningView();

    void ShowView(AuthorizationsPopupCalls callType);

private:
    void OnDoButtonClicked();

    Label& descriptionText = Find("descriptionText");
    Label& doButtonText = Find("doButtonText");
    AuthorizationsPopupCalls currentCallType{};
};

}  // namespace lumarix
