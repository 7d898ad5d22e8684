#pragma once

#include <string>
#include <vector>

#include "engine/Future.h"
#include "engine/Singleton.h"

namespace lumarix {

/// How a provider's own sign-in screen ended.
struct ProviderLogin {
    bool isCancelled = false;
    std::string error{};
    std::string token{};
    std::string displayName{};
    std::string email{};

    bool IsSuccess() const { return !isCancelled && error.empty(); }
};

/// The sign-in screens of Google and Facebook.
class ProviderSignIn : public Singleton<ProviderSignIn> {
public:
    struct Request {
        std::string providerId;
        std::string clientId;
        std::vector<std::string> permissions;
    };

    virtual ~ProviderSignIn() = default;

    virtual Future<ProviderLogin> LogIn(const Request& request) = 0;
    /// Makes the provider ask who the player is again. Tells whether anybody was logged in.
    virtual bool LogOut(const std::string& providerId) = 0;
};

}  // namespace lumarix
