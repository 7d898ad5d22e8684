/*
 * Runs a provider's login screen as a coroutine and turns the answer into a Credential, or into
 * nothing once the reason is logged. Ask picks the Google or the Facebook screen, waits for it,
 * and then checks both the outcome and the token.
 */
#include "services/accounts/ProviderLogins.h"

#include "engine/Log.h"
#include "services/accounts/Provider.h"
#include "services/analytics/FirebaseAnalyticsPlugin.h"
#include "services/cloud/FirebasePlugin.h"

namespace lumarix {

RoutineOf<std::optional<Credential>> ProviderLogins::Ask(Provider provider, bool isReauthentication) {
    // Whatever is not Google takes the Facebook path, so only these two providers may be passed.
    const bool isGoogle = std::string_view(provider.id) == GoogleProviderId;
    const Future<ProviderLogin> screen = isGoogle ? SignInWithGoogle() : SignInWithFacebook(isReauthentication);
    const ProviderLogin login = co_await screen;
    if (!isReauthentication) FirebaseAnalyticsPlugin::Instance->LogEventSignInCompleted(provider.id, login.IsSuccess());

    const std::string operation =
        fmt::format("{0} {1}", provider.name, isReauthentication ? "Reauthenticate" : "Sign-In");
    // A login can succeed and still bring no token. That counts as a failure too, logged for
    // Google as "Google Sign-In failed: oauth credential is null".
    if (!login.IsSuccess() || login.token.empty()) {
        const std::string failure =
            operation + " failed: " + (login.IsSuccess() ? "oauth credential is null" : login.error);
        Log::Error("{0}", failure);
        // Only a sign-in that came with an error text is reported; a failed re-authentication
        // stays in the log.
        if (!isReauthentication && !login.error.empty()) Log::Reported(failure);
        co_return std::nullopt;
    }
    if (isGoogle)
        Log::Info("{0} Successful: {1}, {2}", operation, login.displayName, login.email);
    else
        Log::Info("{0} Successful", operation);
    const Credential credential{provider.id, login.token};
    co_return credential;
}

Future<ProviderLogin> ProviderLogins::SignInWithGoogle() {
    if (!googleClientId) googleClientId = FirebasePlugin::Instance->GetFirebaseAuthWebClientId();
    return ProviderSignIn::Instance->LogIn(
        {GoogleProviderId, *googleClientId, {"email", "id_token", "profile", "auth_code"}});
}

Future<ProviderLogin> ProviderLogins::SignInWithFacebook(bool isReauthentication) {
    // A new sign-in first ends any earlier Facebook session, while a re-authentication leaves it
    // alone.
    if (!isReauthentication && ProviderSignIn::Instance->LogOut(FacebookProviderId)) Log::Info("User logged out.");
    return ProviderSignIn::Instance->LogIn(
        {FacebookProviderId, "", {"public_profile", "email", "gaming_user_picture"}});
}

}  // namespace lumarix
