/*
 * Declares a sign-in client whose public calls start routines on a shared session. The routines
 * take their arguments by value because they outlive the call that launched them: a reference to a
 * caller's credential could dangle at the first suspension.
 */
#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "engine/JsonFwd.h"
#include "engine/Owner.h"
#include "platform/CloudAuth.h"

namespace lumarix {

struct AuthSession;

/// The client of the sign-in service.
class RestAuth final : public CloudAuth, Owner {
public:
    RestAuth(std::string apiKey, std::filesystem::path sessionFile);

    // The pointer leads into the current session and is null when nobody is signed in. Do not hold
    // it across a sign-in or sign-out, which may free the session.
    const CloudUser* CurrentUser() const override;
    Future<CloudResult> SignInAnonymouslyAsync() override;
    Future<CloudResult> SignInWithCredentialAsync(const Credential& credential) override;
    void SignOut() override;
    Future<CloudResult> ReloadAsync() override;
    Future<CloudResult> TokenAsync(bool forceRefresh) override;
    Future<CloudResult> LinkWithCredentialAsync(const Credential& credential) override;
    Future<CloudResult> UnlinkAsync(const std::string& providerId) override;
    Future<CloudResult> ReauthenticateAsync(const Credential& credential) override;
    Future<CloudResult> DeleteAsync() override;

private:
    // A request carries the session it began in, so a late answer cannot touch whoever has signed in since.
    using Session = std::shared_ptr<AuthSession>;

    // Sends no id token, so it serves requests made before there is a session; CallAs adds one.
    RoutineOf<CloudResult> Call(std::string method, Json body) const;
    RoutineOf<CloudResult> CallAs(Session who, std::string method, Json body);
    RoutineOf<CloudResult> Token(Session who, bool forceRefresh);
    RoutineOf<CloudResult> SignIn(std::string method, Json body);
    RoutineOf<CloudResult> Reload(Session who);
    RoutineOf<CloudResult> ChangeProviders(Session who, std::string method, Json body);
    RoutineOf<CloudResult> Reauthenticate(Session who, Json body);
    RoutineOf<CloudResult> Delete(Session who);
    void Keep(const Session& who) const;
    void End(const Session& who);

    const std::string keyQuery;
    const std::filesystem::path sessionFile;
    // Replaced as a whole by a sign-in and reset by SignOut, while routines change the object it
    // points to.
    Session session;
};

}  // namespace lumarix
