#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/Future.h"
#include "platform/CloudResult.h"

namespace lumarix {

inline constexpr const char* GoogleProviderId = "google.com";
inline constexpr const char* FacebookProviderId = "facebook.com";
inline constexpr const char* AppleProviderId = "apple.com";

/// A provider's word that the player is who they say.
struct Credential {
    std::string providerId;
    std::string token;
};

struct ProviderRecord {
    std::string ProviderId;
    std::string UserId;
    std::string DisplayName;
    std::string Email;
    std::string PhotoUrl;
};

struct CloudUser {
    std::string UserId;
    std::string DisplayName;
    std::string Email;
    uint64_t CreationTimestamp = 0;
    uint64_t LastSignInTimestamp = 0;
    std::vector<ProviderRecord> ProviderData;

    bool IsAnonymous() const { return ProviderData.empty(); }
};

/// The sign-in service of one environment. A sign-in outlasts the app, and a network failure never ends it.
class CloudAuth {
public:
    virtual ~CloudAuth() = default;

    /// Null when nobody is signed in. Ask again after every wait.
    virtual const CloudUser* CurrentUser() const = 0;
    bool HasProviderAccount() const { return CurrentUser() && !CurrentUser()->IsAnonymous(); }

    virtual Future<CloudResult> SignInAnonymouslyAsync() = 0;
    virtual Future<CloudResult> SignInWithCredentialAsync(const Credential& credential) = 0;
    virtual void SignOut() = 0;

    // These act on the current user, and fail without one.
    virtual Future<CloudResult> ReloadAsync() = 0;
    virtual Future<CloudResult> TokenAsync(bool forceRefresh) = 0;
    virtual Future<CloudResult> LinkWithCredentialAsync(const Credential& credential) = 0;
    virtual Future<CloudResult> UnlinkAsync(const std::string& providerId) = 0;
    /// Fails for the credential of anybody else.
    virtual Future<CloudResult> ReauthenticateAsync(const Credential& credential) = 0;
    virtual Future<CloudResult> DeleteAsync() = 0;
};

}  // namespace lumarix
