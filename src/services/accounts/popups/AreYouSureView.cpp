/*
 * Passes the account deletion to CloseView as its completion action, so going ahead also closes
 * the popup and cancelling deletes nothing.
 */
#include "services/accounts/popups/AreYouSureView.h"

#include "services/accounts/FirebaseAuthenticationPlugin.h"

namespace lumarix {

AreYouSureView::AreYouSureView() : ConfirmationPopup("AreYouSureView") { HANDLE(OnDoButtonClicked); }

void AreYouSureView::OnDoButtonClicked() {
    CloseView([] { FirebaseAuthenticationPlugin::Instance->OnDeleteAccountButtonClick(); });
}

}  // namespace lumarix
