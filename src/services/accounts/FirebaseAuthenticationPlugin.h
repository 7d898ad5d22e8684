#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/Routine.h"
#include "engine/Singleton.h"
#include "platform/CloudAuth.h"

namespace lumarix {

class AccountManagement;

/// The player's cloud account. It is never kept here: the sign-in service is asked whenever it is needed.
class FirebaseAuthenticationPlugin : public Singleton<FirebaseAuthenticationPlugin> {
public:
    FirebaseAuthenticationPlugin();
    ~FirebaseAuthenticationPlugin();

    /// Signs in anonymously when there is no account, and otherwise reloads it once. Start it on `handleCheckCor`.
    Routine CheckFirebaseAuthenticationCor();
    /// Checks the connection first. Offline, or while another check or reload runs, neither callback is called.
    void ReloadUser(Action onSuccess = {}, Action onError = {});

    /// Refreshes `AuthToken`, which stays as it was when that fails.
    Routine UpdateAuthTokenCoroutine();
    /// The same for the test menu, which is told the new token's length and no more.
    void UpdateAuthToken(std::function<void(size_t)> onUpdated);

    /// Copies the account's providers into the player record, and saves it when that changed it.
    void SetRegistrationData() const;
    /// Also refreshes the views that show them.
    void UpdateRegistrationData() const;
    bool IsProviderLinked(const std::string& providerId) const;
    int CountLinkedProviders(bool isAndroid) const;

    // What the account popups start. Apple's sign-in does not exist on this platform.
    void OnSignInWithGoogleButtonClick();
    void OnSignInWithFacebookButtonClick();
    void OnSignInWithAppleButtonClick();
    void OnUnLinkWithGoogleButtonClick();
    void OnUnLinkWithFacebookButtonClick();
    void OnUnLinkWithAppleButtonClick();
    void OnSignOutButtonClick();
    void OnDeleteAccountButtonClick();

    std::string AuthToken;
    bool isCurrentUserReloaded = false;
    RoutineHandle handleCheckCor;

private:
    Routine ReloadCurrentUserCor(Action onSuccess, Action onError);
    Routine GetAuthTokenCoroutine(std::function<void(bool)> onComplete);

    const std::unique_ptr<AccountManagement> management;
    RoutineHandle reloadHandle;
    RoutineHandle tokenHandle;
};

}  // namespace lumarix
