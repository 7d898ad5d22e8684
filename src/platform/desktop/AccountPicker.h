#pragma once

#include <memory>
#include <set>

#include "platform/ProviderSignIn.h"

namespace lumarix {

/// Stands in for the providers' own sign-in screens: a sheet of sample accounts.
class AccountPicker final : public ProviderSignIn {
public:
    AccountPicker();
    ~AccountPicker() override;

    Future<ProviderLogin> LogIn(const Request& request) override;
    bool LogOut(const std::string& providerId) override { return loggedIn.erase(providerId) > 0; }

private:
    class Sheet;

    std::unique_ptr<Sheet> sheet;
    std::set<std::string> loggedIn;
};

}  // namespace lumarix
