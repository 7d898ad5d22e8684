/*
 * Offers unlinking, signing out and deleting, but carries out none of them: a choice closes the
 * popup and opens WarningView with the matching call type. Which buttons show is read from the
 * player record, while the number of linked providers is asked of the account plugin.
 */
#include "services/accounts/popups/DisconnectView.h"

#include "core/flow/SavesController.h"
#include "services/accounts/FirebaseAuthenticationPlugin.h"
#include "services/accounts/popups/InformationCloud.h"
#include "services/accounts/popups/WarningView.h"
#include "shell/views/ViewsManager.h"

namespace lumarix {

using enum AuthorizationsPopupCalls;

namespace {

constexpr double kRoomForCloseButton = 320;

}  // namespace

DisconnectView::DisconnectView() : BlurPopup("DisconnectView", Entrance::Scale) {
    Handle("OnUnlinkWithGoogleButtonClicked", [this] { AskToUnlink(GoogleUnlink); });
    Handle("OnUnlinkWithFacebookButtonClicked", [this] { AskToUnlink(FacebookUnlink); });
    Handle("OnUnlinkWithAppleButtonClicked", [this] { AskToUnlink(AppleUnlink); });
    Handle("OnLogoutButtonClicked", [this] { AskTo(Logout); });
    Handle("OnDeleteAccountButtonClicked", [this] { AskTo(Delete); });
    Handle("OnInfoButtonClicked", [this] { ToggleInformationCloud(informationCloud); });
    Handle("OnCloseButtonClicked", [this] { CloseView(); });
}

void DisconnectView::ShowView() {
    SetupView();
    Open();
}

void DisconnectView::SetupView() {
    HideInformationCloud(informationCloud);
    googleButton.SetActive(SavesController::playerSavesData.RegistrationIsGoogleConnected);
    facebookButton.SetActive(SavesController::playerSavesData.RegistrationIsFacebookConnected);
    // Has to follow the two SetActive calls, so that the frame is fitted to the buttons now in
    // view.
    FitFrameTo(buttons, kRoomForCloseButton);
}

// With Google and Facebook linked the count is 2 and the unlink goes ahead as asked. With Google
// alone it is 1, and the warning shown is the one for deleting the account.
void DisconnectView::AskToUnlink(AuthorizationsPopupCalls unlink) {
    // Without its last provider nobody could ever sign in to the account again.
    AskTo(FirebaseAuthenticationPlugin::Instance->CountLinkedProviders(false) > 1 ? unlink : Delete);
}

void DisconnectView::AskTo(AuthorizationsPopupCalls callType) {
    // The call type is captured by value because the action may run after AskTo has returned.
    CloseView([callType] { Views().warningView->ShowView(callType); });
}

}  // namespace lumarix
