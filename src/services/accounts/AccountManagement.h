#pragma once

#include "engine/Owner.h"
#include "services/accounts/Provider.h"
#include "services/accounts/ProviderLogins.h"

namespace lumarix {

class FirebaseAuthenticationPlugin;

/// What the player does to their account, one operation at a time and behind the loading screen, which always goes
/// away again. The connection has been checked.
class AccountManagement : Owner {
public:
    explicit AccountManagement(FirebaseAuthenticationPlugin& account) : account(account) {}

    /// Replaces an anonymous account, and adds the provider to any other.
    void SignIn(const Provider& provider) { operationHandle.Start(SignInCor(provider)); }
    void UnLink(const Provider& provider) { operationHandle.Start(UnLinkWithProviderIdCor(provider)); }
    void DeleteAccount() { operationHandle.Start(ReauthenticateAndDeleteCor()); }
    void SignOutFromFirebase();

private:
    Routine SignInCor(Provider provider);
    Routine SignInWithCredentialCor(Provider provider, Credential credential);
    void OnSignInSuccess(const Provider& provider);
    Routine LinkWithCredentialCor(Provider provider, Credential credential);
    Routine UnLinkWithProviderIdCor(Provider provider);
    void OnProvidersChanged();
    Routine ReauthenticateAndDeleteCor();
    RoutineOf<bool> ReauthenticateCurrentUserCor();
    Routine DeleteAccountFromFirebase();
    void StartOver(AuthorizationsPopupCalls call);

    FirebaseAuthenticationPlugin& account;
    ProviderLogins logins;
    RoutineHandle operationHandle;
};

}  // namespace lumarix
