#pragma once

#include <optional>
#include <string>

#include "engine/Routine.h"
#include "platform/CloudAuth.h"
#include "platform/ProviderSignIn.h"

namespace lumarix {

struct Provider;

/// Takes the player through a provider's own screen, and makes a credential of what it says.
class ProviderLogins {
public:
    /// Nothing when the player backed out or the provider failed. A re-authentication is no sign-in to analytics.
    RoutineOf<std::optional<Credential>> Ask(Provider provider, bool isReauthentication);

private:
    Future<ProviderLogin> SignInWithGoogle();
    static Future<ProviderLogin> SignInWithFacebook(bool isReauthentication);

    /// Google's sign-in is configured once, so a later switch of the environment does not reach it.
    std::optional<std::string> googleClientId;
};

}  // namespace lumarix
