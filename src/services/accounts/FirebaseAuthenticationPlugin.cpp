/*
 * Keeps a Firebase user available and mirrors its linked providers into the saved player data. The
 * authentication check signs in anonymously when there is no user, and otherwise reloads the
 * existing one until a reload has succeeded. Account buttons pass through the connectivity check
 * in WhenOnline before an operation is handed to AccountManagement, which calls back here to ask
 * about linked providers and to refresh the registration fields. Reloads and token requests each
 * have their own handle, so neither replaces the other.
 */
#include "services/accounts/FirebaseAuthenticationPlugin.h"

#include <algorithm>

#include "core/flow/SavesController.h"
#include "engine/Log.h"
#include "services/accounts/AccountManagement.h"
#include "services/accounts/popups/ConnectView.h"
#include "services/cloud/FirebasePlugin.h"
#include "services/connectivity/InternetConnectionManager.h"
#include "shell/popups/ProfileView.h"
#include "shell/views/ViewsManager.h"

namespace lumarix {
namespace {

CloudAuth& AppAuth() { return FirebasePlugin::Instance->GetFirebaseAuth(); }

void WhenOnline(Action action) {
    InternetConnectionManager::Instance->CheckInternetConnection(true, {}, std::move(action));
}

void LogAccount(std::string_view operation) {
    if (const CloudUser* user = AppAuth().CurrentUser())
        Log::Info("FirebaseAuthentication {0} successfully. Id: {1} Created: {2} LastSignIn: {3}", operation,
                  user->UserId, user->CreationTimestamp, user->LastSignInTimestamp);
}

Routine SignInAnonymouslyCor() {
    const CloudResult result = co_await AppAuth().SignInAnonymouslyAsync();
    if (result)
        LogAccount("SignIn");
    else
        Log::Report("SignInAnonymouslyAsync encountered an error: {0}", result.error);
}

void Register(const ProviderRecord& record, PlayerSavesData& saves) {
    Log::Info("Provider ID: {0}", record.ProviderId);
    Log::Info("UID: {0}", record.UserId);
    Log::Info("Display Name: {0}", record.DisplayName);
    Log::Info("Email: {0}", record.Email);
    Log::Info("Photo URL: {0}", record.PhotoUrl);
    // An empty name does not erase one that an earlier record supplied, and the last non-empty
    // name wins: "A", "" and "B" in that order leave "B".
    if (!record.DisplayName.empty()) saves.RegistrationDisplayName = record.DisplayName;
    for (const Provider& provider : kProviders) {
        // A record whose id matches no entry in kProviders may still have set the name above, but
        // it sets no email or flag.
        if (record.ProviderId != provider.id) continue;
        saves.*provider.email = record.Email;
        saves.*provider.isConnected = true;
    }
}

}  // namespace

FirebaseAuthenticationPlugin::FirebaseAuthenticationPlugin() : management(std::make_unique<AccountManagement>(*this)) {}

// Defined here, where AccountManagement is a complete type, as the unique_ptr needs that to delete
// it.
FirebaseAuthenticationPlugin::~FirebaseAuthenticationPlugin() = default;

Routine FirebaseAuthenticationPlugin::CheckFirebaseAuthenticationCor() {
    if (!AppAuth().CurrentUser()) {
        co_await SignInAnonymouslyCor();
    } else if (!isCurrentUserReloaded) {
        // The flag turns true only after a successful reload, so a failed one is tried again at
        // the next check. A user who has just been signed in anonymously skips the reload this
        // time.
        const RoutineRun reload = reloadHandle.Start(ReloadCurrentUserCor({}, {}));
        co_await reload;
    }
    co_await NextFrame();
}

void FirebaseAuthenticationPlugin::ReloadUser(Action onSuccess, Action onError) {
    WhenOnline([=, this] { reloadHandle.Start(ReloadCurrentUserCor(onSuccess, onError)); });
}

Routine FirebaseAuthenticationPlugin::ReloadCurrentUserCor(Action onSuccess, Action onError) {
    bool isSuccess = false;
    if (AppAuth().CurrentUser()) {
        const CloudResult result = co_await AppAuth().ReloadAsync();
        isSuccess = static_cast<bool>(result);
        if (isSuccess)
            LogAccount("ReloadCurrentUser");
        else
            Log::Error("ReloadCurrentUser encountered an error: {0}", result.error);
    }
    // Without a current user no request is made, the flag becomes false and `onError` runs. The
    // flag is set before the callback, so code called from there already sees the new state.
    isCurrentUserReloaded = isSuccess;
    Invoke(isSuccess ? onSuccess : onError);
}

Routine FirebaseAuthenticationPlugin::UpdateAuthTokenCoroutine() {
    // When the start is dropped, this waits for the request that is under way, whose token serves as well.
    const RoutineRun request = tokenHandle.Start(GetAuthTokenCoroutine({}));
    co_await request;
}

// `onUpdated` receives the length of the token, not its text, and does not run when the request
// fails.
void FirebaseAuthenticationPlugin::UpdateAuthToken(std::function<void(size_t)> onUpdated) {
    tokenHandle.Start(GetAuthTokenCoroutine([this, onUpdated](bool isSuccess) {
        if (isSuccess)
            onUpdated(AuthToken.size());
        else
            Log::Error("Failed to get auth token.");
    }));
}

Routine FirebaseAuthenticationPlugin::GetAuthTokenCoroutine(std::function<void(bool)> onComplete) {
    bool isSuccess = false;
    if (AppAuth().CurrentUser()) {
        // `true` makes Firebase issue a new token instead of returning the cached one.
        const CloudResult token = co_await AppAuth().TokenAsync(true);
        isSuccess = static_cast<bool>(token);
        if (isSuccess) {
            Log::Info("JWT token received successfully");
            // This is assigned only on success, so a failed request leaves the previous token in
            // place.
            AuthToken = token.value;
            Log::Info("Auth Token updated: {0} chars", AuthToken.size());
        } else {
            Log::Error("Failed to get auth token. {0}", token.error);
        }
    }
    if (onComplete) onComplete(isSuccess);
}

void FirebaseAuthenticationPlugin::SetRegistrationData() const {
    PlayerSavesData& saves = SavesController::playerSavesData;
    // The fields are cleared and rebuilt below, so only a comparison with this copy shows a real
    // change. If Google is the one linked provider and is already recorded, clearing and refilling
    // gives equal records, and nothing is saved.
    const PlayerSavesData before = saves;
    // Without a provider account the block is skipped, and the stored registration fields stay as
    // they were.
    if (const CloudAuth& auth = AppAuth(); auth.HasProviderAccount()) {
        saves.RegistrationDisplayName.clear();
        for (const Provider& provider : kProviders) {
            (saves.*provider.email).clear();
            // An unlinked provider has no record in ProviderData that could reset its flag, so
            // each one is cleared before the loop below sets those still linked.
            saves.*provider.isConnected = false;
        }
        for (const ProviderRecord& record : auth.CurrentUser()->ProviderData) Register(record, saves);
    }
    // Every synchronisation comes here first. A save would stamp the record as new, and a device that had been
    // away would then send its old progress over what the player did on another device.
    if (saves != before) SavesController::SavePlayerData(true);
}

void FirebaseAuthenticationPlugin::UpdateRegistrationData() const {
    SetRegistrationData();
    Views().connectView->SetupView();
    Views().profileView->SetupView();
}

bool FirebaseAuthenticationPlugin::IsProviderLinked(const std::string& providerId) const {
    const CloudUser* user = AppAuth().CurrentUser();
    // Without a user the answer is false, so callers need not check for one first.
    return user && std::ranges::count(user->ProviderData, providerId, &ProviderRecord::ProviderId) > 0;
}

int FirebaseAuthenticationPlugin::CountLinkedProviders(bool isAndroid) const {
    // Each bool adds 0 or 1, and Apple counts only when `isAndroid` is false. With Google and
    // Apple linked the result is 1 on Android and 2 elsewhere.
    return IsProviderLinked(GoogleProviderId) + IsProviderLinked(FacebookProviderId) +
           (!isAndroid && IsProviderLinked(AppleProviderId));
}

void FirebaseAuthenticationPlugin::OnSignInWithGoogleButtonClick() {
    // The operation starts from the callback of the check, which is why AccountManagement can take
    // the connection as given. The other handlers that name an operation follow the same path.
    WhenOnline([this] { management->SignIn(kGoogle); });
}

void FirebaseAuthenticationPlugin::OnSignInWithFacebookButtonClick() {
    WhenOnline([this] { management->SignIn(kFacebook); });
}

void FirebaseAuthenticationPlugin::OnSignInWithAppleButtonClick() { WhenOnline({}); }

void FirebaseAuthenticationPlugin::OnUnLinkWithGoogleButtonClick() {
    WhenOnline([this] { management->UnLink(kGoogle); });
}

void FirebaseAuthenticationPlugin::OnUnLinkWithFacebookButtonClick() {
    WhenOnline([this] { management->UnLink(kFacebook); });
}

void FirebaseAuthenticationPlugin::OnUnLinkWithAppleButtonClick() { WhenOnline({}); }

void FirebaseAuthenticationPlugin::OnSignOutButtonClick() {
    WhenOnline([this] { management->SignOutFromFirebase(); });
}

void FirebaseAuthenticationPlugin::OnDeleteAccountButtonClick() {
    WhenOnline([this] { management->DeleteAccount(); });
}

}  // namespace lumarix
