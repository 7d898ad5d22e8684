#pragma once

#include <string>

#include "localcloud/Call.h"
#include "localcloud/Types.h"

namespace lumarix::localcloud {

class Allowance;
class Database;
class Signer;

/// The sign-in service: anonymous and provider accounts of both projects, and their tokens.
class Accounts {
public:
    Accounts(Database& database, const Signer& signer, Allowance& signUps, UnixClock clock);

    HttpResponse SignUp(const Call& call);
    HttpResponse Lookup(const Call& call);
    HttpResponse SignInWithIdp(const Call& call);
    HttpResponse Unlink(const Call& call);
    HttpResponse Delete(const Call& call);
    HttpResponse Refresh(const Call& call);

    /// The user behind an identity token, for the services that need a signed-in player.
    std::string Authenticate(const std::string& project, const std::string& idToken);

private:
    struct Identity;

    static Identity IdentityOf(const Call& call, const Json& body);
    std::string UserOf(const std::string& purpose, const std::string& token, const char* forgedCode, int status);
    std::string Caller(const Call& call);
    std::string CreateUser();
    std::string OwnerOf(const Identity& identity);
    void Link(const std::string& user, const Identity& identity);
    Json Describe(const std::string& user);
    HttpResponse OpenSession(const std::string& project, const std::string& user);

    Database& database;
    const Signer& signer;
    Allowance& signUps;
    UnixClock clock;
};

}  // namespace lumarix::localcloud
