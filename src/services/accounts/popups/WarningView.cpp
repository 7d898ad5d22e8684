/*
 * Asks for confirmation with texts taken from a table and runs the action of the same row when the
 * player goes ahead. ShowView remembers the call type, and the button handler looks the row up
 * again by it. Unlinking and signing out go straight to the account plugin, while deleting leads
 * to AreYouSureView, which asks once more.
 */
#include "services/accounts/popups/WarningView.h"

#include <algorithm>

#include "services/accounts/FirebaseAuthenticationPlugin.h"
#include "services/accounts/popups/AreYouSureView.h"
#include "shell/localization/LocalizationController.h"
#include "shell/views/ViewsManager.h"

namespace lumarix {
namespace {

using enum AuthorizationsPopupCalls;
using enum LocalizationKeys;

struct Warning {
    AuthorizationsPopupCalls callType;
    LocalizationKeys description;
    LocalizationKeys doButton;
    // A plain function pointer is enough because the lambdas capture nothing. They look up the
    // plugin or the view when they run, not when the table is built.
    void (*goAhead)();
};

FirebaseAuthenticationPlugin& Account() { return *FirebaseAuthenticationPlugin::Instance; }

constexpr Warning kWarnings[] = {
    {GoogleUnlink, DescriptionGoogle_WarningPopup, Disconect_WarningPopup,
     [] { Account().OnUnLinkWithGoogleButtonClick(); }},
    {FacebookUnlink, DescriptionFacebook_WarningPopup, Disconect_WarningPopup,
     [] { Account().OnUnLinkWithFacebookButtonClick(); }},
    {AppleUnlink, DescriptionApple_WarningPopup, Disconect_WarningPopup,
     [] { Account().OnUnLinkWithAppleButtonClick(); }},
    {Delete, DescriptionDelete_WarningPopup, Delete_Common, [] { Views().areYouSureView->ShowView(); }},
    {Logout, DescriprionLogout_WarningPopup, Logout_AccountManagementPopup, [] { Account().OnSignOutButtonClick(); }},
};

// Gives null for call types without a warning, such as GoogleSignIn or DeepLink, so callers must
// check the result.
const Warning* WarningOf(AuthorizationsPopupCalls callType) {
    const Warning* const warning = std::ranges::find(kWarnings, callType, &Warning::callType);
    return warning == std::end(kWarnings) ? nullptr : warning;
}

}  // namespace

WarningView::WarningView() : ConfirmationPopup("WarningView") { HANDLE(OnDoButtonClicked); }

void WarningView::ShowView(AuthorizationsPopupCalls callType) {
    currentCallType = callType;
    if (const Warning* warning = WarningOf(callType)) {
        descriptionText.SetText(Translate(warning->description));
        doButtonText.SetText(Translate(warning->doButton));
    }
    Invite();
}

void WarningView::OnDoButtonClicked() {
    // The action is handed to CloseView, so AreYouSureView, for one, is opened as this popup's
    // completion action.
    if (const Warning* warning = WarningOf(currentCallType)) CloseView(warning->goAhead);
}

}  // namespace lumarix
