#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "engine/JsonFwd.h"
#include "engine/Time.h"
#include "platform/CloudAuth.h"

namespace lumarix {

/// One sign-in. The account is stored with it, since an offline start must know who is playing.
struct AuthSession {
    /// Null when the file holds no sign-in.
    static std::shared_ptr<AuthSession> Load(const std::filesystem::path& file);
    void Store(const std::filesystem::path& file) const;

    /// Takes an account as the service describes it. False when it describes none.
    bool SetAccount(const Json& described);
    void SetTokens(std::string newIdToken, std::string newRefreshToken, const std::string& lifetimeSeconds);
    bool HasFreshToken() const;

    CloudUser user;
    std::string idToken;
    std::string refreshToken;

private:
    std::string account;
    Instant idTokenExpiry;
};

}  // namespace lumarix
