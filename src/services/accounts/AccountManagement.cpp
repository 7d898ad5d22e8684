/*
 * Carries out sign-in, linking, unlinking, sign-out and account deletion with Firebase
 * Authentication, mostly as coroutines that wait for one answer after another. Sign-in has three
 * outcomes by the current user: an anonymous one is deleted and replaced, an account without the
 * provider gets it linked, and an account that has it signs in again. After a change, the provider
 * list is copied into the saved player data through FirebaseAuthenticationPlugin, and GameManager
 * synchronises or resets the saves. Most failures end in Fail, which closes the loading screen and
 * opens the error popup for the operation.
 */
#include "services/accounts/AccountManagement.h"

#include <algorithm>

#include "core/flow/GameManager.h"
#include "core/flow/SavesController.h"
#include "core/model/StoredDate.h"
#include "engine/Clock.h"
#include "engine/Log.h"
#include "services/accounts/FirebaseAuthenticationPlugin.h"
#include "services/accounts/popups/ConnectBonusView.h"
#include "services/accounts/popups/ErrorView.h"
#include "services/accounts/popups/SuccessView.h"
#include "services/analytics/FirebaseAnalyticsPlugin.h"
#include "services/cloud/FirebasePlugin.h"
#include "services/cloud/ServiceScreens.h"
#include "services/content/FirebaseStoragePlugin.h"
#include "shell/views/ViewsManager.h"

namespace lumarix {
namespace {

using enum AuthorizationsPopupCalls;

CloudAuth& Auth() { return FirebasePlugin::Instance->GetFirebaseAuth(); }

/// For the log, which has something to say even when the account went away as the answer came.
CloudUser User() { return Auth().CurrentUser() ? *Auth().CurrentUser() : CloudUser(); }

void Fail(std::string_view outcome, AuthorizationsPopupCalls call) {
    Log::Error("{0}", outcome);
    ServiceScreens::CloseLoading();
    Views().errorView->ShowView(call);
}

void OnSignInFailed(const Provider& provider) { Fail("OnSignInFailed", provider.signInCall); }

/// The first connection of each provider earns a bonus.
void ShowConnected(const Provider& provider) {
    // std::exchange sets the provider's flag and returns its old value. The first connection reads
    // false and passes the bonus popup on as the success popup's follow-up; later ones read true
    // and pass an empty action.
    const bool isFirst = !std::exchange(SavesController::playerSavesData.*provider.isOnceConnected, true);
    Views().successView->ShowView(provider.signInCall,
                                  isFirst ? [] { Views().connectBonusView->ShowView(); } : Action());
    SavesController::SavePlayerData(true);
}

/// A synchronisation whose connectivity check fails, or meets another, lets go of its completion without a word.
Routine FailIfAbandoned(Provider provider, Lifetime completion, std::shared_ptr<const bool> isCompleted) {
    // The completion expires when the last copy of the callback is destroyed, whether it ran or
    // not. `isCompleted`, which this routine shares, tells the two cases apart.
    co_await Until([&completion] { return completion.expired(); });
    if (!*isCompleted) OnSignInFailed(provider);
}

// On a false result the loading screen is already closed, so a caller can simply return.
RoutineOf<bool> DeleteCurrentUserCor() {
    const CloudResult result = co_await Auth().DeleteAsync();
    if (result) {
        Log::Info("User deleted successfully.");
        Log::Info("OnDeleteFirebaseUserSuccess");
    } else {
        Log::Error("DeleteAsync encountered an error: {0}", result.error);
        Log::Reported(fmt::format("DeleteAsync encountered an error: {0} ", result.error));
        Log::Error("OnDeleteFirebaseUserError");
        ServiceScreens::CloseLoading();
    }
    FirebaseAnalyticsPlugin::Instance->LogEventAccountDeleted("other", static_cast<bool>(result));
    co_return static_cast<bool>(result);
}

}  // namespace

// The provider is taken by value here and in the routines below, so the coroutine frame keeps its
// own copy while it is suspended.
Routine AccountManagement::SignInCor(Provider provider) {
    ServiceScreens::ShowLoading();
    FirebaseAnalyticsPlugin::Instance->LogEventSignInInitiated(provider.id);
    if (!Auth().CurrentUser()) {
        account.ReloadUser();
        co_return OnSignInFailed(provider);
    }
    // The login is asked for before anything is deleted, so a player who cancels it keeps the
    // anonymous account.
    const std::optional<Credential> credential = co_await logins.Ask(provider, false);
    if (!credential) co_return OnSignInFailed(provider);

    if (!Auth().HasProviderAccount()) {
        // What was played anonymously stays on the device, until the synchronisation decides between the records.
        if (!co_await DeleteCurrentUserCor()) co_return;
    } else if (!account.IsProviderLinked(provider.id)) {
        co_return co_await LinkWithCredentialCor(provider, *credential);
    }
    // Two cases get here: the anonymous user has just been deleted, or the provider is already
    // linked. An account with only Google that asks for Facebook has left through the link branch
    // above.
    co_await SignInWithCredentialCor(provider, *credential);
}

Routine AccountManagement::SignInWithCredentialCor(Provider provider, Credential credential) {
    const CloudResult result = co_await Auth().SignInWithCredentialAsync(credential);
    if (!result) {
        Log::Error("SignInWithCredentialCor encountered an error: {0}", result.error);
        co_return OnSignInFailed(provider);
    }
    const CloudUser user = User();
    Log::Info("SignInWithCredentialCor successfully: {0} {1}, ({2}, {3}, {4})", user.UserId, user.DisplayName,
              user.Email, user.CreationTimestamp, user.LastSignInTimestamp);
    OnSignInSuccess(provider);
}

void AccountManagement::OnSignInSuccess(const Provider& provider) {
    Log::Info("OnSignInSuccess {0}", provider.id);
    PlayerSavesData& saves = SavesController::playerSavesData;
    // This test must come before UpdateRegistrationData, which sets the isConnected flags from the
    // new user's providers. Afterwards a flag would already be set and the registration date would
    // not be written.
    if (std::ranges::none_of(kProviders, [&](const Provider& any) { return saves.*any.isConnected; }))
        saves.RegistrationDate = StoredDate::Utc(Clock::Now());
    account.UpdateRegistrationData();
    FirebaseStoragePlugin::OweTheAccountsCopy();  // even if the synchronisation never gets as far as the download

    // Two objects are needed. Once this method returns, only the callback holds `life`, so its
    // expiry shows that the callback is gone. `isCompleted` could not show that, because the
    // waiting routine shares its ownership and would keep it alive.
    const auto isCompleted = std::make_shared<bool>(false);
    const auto life = std::make_shared<char>();
    GameManager::Instance->TryToUpdateUserSaves(
        [this, provider, isCompleted, life] {
            *isCompleted = true;
            // By now the synchronisation has settled which record stays, so the flag behind the
            // bonus is read from that record. The registration fields are then written into it
            // once more.
            ShowConnected(provider);
            account.UpdateRegistrationData();
        },
        true);
    Run(FailIfAbandoned(provider, life, isCompleted));
}

Routine AccountManagement::LinkWithCredentialCor(Provider provider, Credential credential) {
    const CloudResult result = co_await Auth().LinkWithCredentialAsync(credential);
    if (!result) {
        Log::Error("LinkWithCredentialAsync encountered an error: {0}", result.error);
        co_return Fail("OnLinkFailed", provider.signInCall);
    }
    Log::Info("Credentials successfully linked to Firebase user: {0} {1})", User().UserId, User().DisplayName);
    Log::Info("OnLinkSuccess");
    // Linking keeps the same Firebase user, so success is shown without waiting for the
    // synchronisation, unlike after a sign-in.
    OnProvidersChanged();
    ShowConnected(provider);
}

Routine AccountManagement::UnLinkWithProviderIdCor(Provider provider) {
    ServiceScreens::ShowLoading();
    const CloudResult result = co_await Auth().UnlinkAsync(provider.id);
    if (!result) {
        Log::Error("UnLinkWithProviderIdCor encountered an error: {0}", result.error);
        co_return Fail("OnUnLinkFailed", provider.unlinkCall);
    }
    Log::Info("{0} Credentials successfully unlinked from Firebase user: {1} {2})", provider.id, User().UserId,
              User().DisplayName);
    Log::Info("OnUnLinkSuccess");
    OnProvidersChanged();
    Views().successView->ShowView(provider.unlinkCall);
}

void AccountManagement::OnProvidersChanged() {
    // The saved provider fields are rewritten first, so that the synchronisation started next
    // works with the new list.
    account.UpdateRegistrationData();
    GameManager::Instance->TryToUpdateUserSaves({}, false);
    ServiceScreens::CloseLoading();
}

void AccountManagement::SignOutFromFirebase() {
    // An anonymous account has no provider to sign back in with, so it gets the error popup and
    // stays signed in.
    if (Auth().HasProviderAccount()) {
        Auth().SignOut();
        StartOver(Logout);
    } else {
        Views().errorView->ShowView(Logout);
    }
    FirebaseAnalyticsPlugin::Instance->LogAnalyticsEvent("signout");
}

Routine AccountManagement::ReauthenticateAndDeleteCor() {
    if (!Auth().HasProviderAccount()) co_return;
    ServiceScreens::ShowLoading();
    // Firebase refuses to delete an account whose last sign-in is not recent, so a fresh login
    // comes first. If it fails, neither the saves nor the account have been touched.
    const bool isReauthenticated = co_await ReauthenticateCurrentUserCor();
    if (isReauthenticated)
        co_await DeleteAccountFromFirebase();
    else
        Fail("OnReauthenticateFailed", Delete);
}

RoutineOf<bool> AccountManagement::ReauthenticateCurrentUserCor() {
    // Google is taken when it is linked, and otherwise Facebook, which the next line then
    // verifies. An account with neither gives false before any login is shown.
    const Provider& provider = account.IsProviderLinked(kGoogle.id) ? kGoogle : kFacebook;
    if (!account.IsProviderLinked(provider.id)) co_return false;
    const std::optional<Credential> credential = co_await logins.Ask(provider, true);
    if (!credential) co_return false;

    const CloudResult result = co_await Auth().ReauthenticateAsync(*credential);
    if (result)
        Log::Info("ReauthenticateCurrentUserCor successfully!)");
    else
        Log::Error("ReauthenticateCurrentUserCor encountered an error: {0}", result.error);
    co_return static_cast<bool>(result);
}

Routine AccountManagement::DeleteAccountFromFirebase() {
    // The stored saves go first, while the user they belong to is still signed in.
    const RoutineRun saveDeletion = FirebaseStoragePlugin::Instance->DeleteUserSaves();
    co_await saveDeletion;
    if (!co_await DeleteCurrentUserCor()) co_return;
    StartOver(Delete);
    account.UpdateRegistrationData();
}

void AccountManagement::StartOver(AuthorizationsPopupCalls call) {
    account.ReloadUser();
    // The success popup waits for the reset to call back, so `call` is captured by value to
    // outlast this method.
    GameManager::Instance->ResetUserSaves([call] { Views().successView->ShowView(call); });
}

}  // namespace lumarix
