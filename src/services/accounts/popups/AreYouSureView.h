#pragma once

#include "services/accounts/popups/ConfirmationPopup.h"

namespace lumarix {

/// Asks one last time before the account is deleted.
class AreYouSureView final : public ConfirmationPopup {
public:
    AreYouSureView();

    void ShowView() { Invite(); }

private:
    void OnDoButtonClicked();
};

}  // namespace lumarix
