#pragma once

#include "services/accounts/AuthorizationsPopupCalls.h"
#include "shell/views/Popup.h"

namespace lumarix {

/// Manages a signed-in account: unlinking a provider, signing out and deleting it.
class DisconnectView final : public BlurPopup {
public:
    DisconnectView();

    void ShowView();
    void SetupView();

private:
    void AskToUnlink(AuthorizationsPopupCalls unlink);
    void AskTo(AuthorizationsPopupCalls callType);

    Node& googleButton = Find("googleButton");
    Node& facebookButton = Find("facebookButton");
    const Node& buttons = Find("buttons");
    CanvasGroup& informationCloud = Find("informationCloud");
};

}  // namespace lumarix
