/*
 * Signs players in over REST and keeps the tokens and the user in one shared session that is
 * mirrored in a file. Calls on an account go through CallAs, which takes an id token from Token,
 * refreshed when it is stale, and posts through Call. A sign-in fills a separate session, which
 * can become the current one only after both the tokens and the account data have arrived. Keep
 * writes a session to disk and End signs it out, both only while it is still the current one.
 */
#include "platform/cloud/RestAuth.h"

#include <set>

#include "engine/Json.h"
#include "engine/Log.h"
#include "platform/Settings.h"
#include "platform/Url.h"
#include "platform/cloud/AuthSession.h"
#include "platform/cloud/Rest.h"

namespace lumarix {
namespace {

using Rest::Text;

const CloudResult kNoUser{"No user is signed in"};
const CloudResult kBadAnswer{"The service's answer makes no sense"};

// The first and the last of these sets end the session; a match in the middle one only leads to a
// retry. TOKEN_EXPIRED stands in two of them because its meaning depends on which call was
// refused.
const std::set<std::string> kAccountIsGone = {"USER_NOT_FOUND", "USER_DISABLED"};
const std::set<std::string> kIdTokenIsStale = {"INVALID_ID_TOKEN", "TOKEN_EXPIRED"};
const std::set<std::string> kRefreshTokenIsDead = {"INVALID_REFRESH_TOKEN", "TOKEN_EXPIRED"};

RoutineOf<CloudResult> Post(std::string url, const char* type, std::string body) {
    const HttpRequest request = HttpRequest::Post(std::move(url), type, std::move(body));
    const HttpResponse response = co_await Rest::Send(request);
    CloudResult result;
    if (response.IsSuccess()) {
        result.value = response.body;
    } else {
        result.error = Rest::ErrorOf(response);
    }
    co_return result;
}

// The postBody is a form inside the JSON, so both values are encoded on their own: a raw & or = in
// a token would split it into further fields. A Facebook credential travels as access_token, any
// other as id_token.
Json BodyOf(const Credential& credential) {
    const char* const tokenField = credential.providerId == FacebookProviderId ? "access_token" : "id_token";
    return {{"requestUri", "http://localhost"},
            {"returnSecureToken", true},
            {"postBody",
             "providerId=" + UrlEncode(credential.providerId) + '&' + tokenField + '=' + UrlEncode(credential.token)}};
}

/// The service refuses some sign-ins with a success that lacks the tokens.
CloudResult TakeTokens(const CloudResult& signedIn, AuthSession& session) {
    if (!signedIn) return signedIn;
    const Json answer = Rest::Object(signedIn.value);
    // An answer without an id token counts as a failure even after a successful status, and the
    // session keeps the tokens it had.
    if (Text(answer, "idToken").empty()) return {"The sign-in was refused. " + Text(answer, "errorMessage")};
    session.SetTokens(Text(answer, "idToken"), Text(answer, "refreshToken"), Text(answer, "expiresIn"));
    return {};
}

}  // namespace

// The stored session is loaded here, so a returning user is known before any request is made. A
// null session means that nobody is signed in.
RestAuth::RestAuth(std::string apiKey, std::filesystem::path sessionFile)
    : keyQuery("?key=" + UrlEncode(apiKey)), sessionFile(sessionFile), session(AuthSession::Load(sessionFile)) {}

const CloudUser* RestAuth::CurrentUser() const { return session ? &session->user : nullptr; }

Future<CloudResult> RestAuth::SignInAnonymouslyAsync() {
    return Launch(SignIn("signUp", {{"returnSecureToken", true}}));
}

Future<CloudResult> RestAuth::SignInWithCredentialAsync(const Credential& credential) {
    return Launch(SignIn("signInWithIdp", BodyOf(credential)));
}

void RestAuth::SignOut() {
    // This drops only the current pointer. Routines under way hold their own share of the session
    // and can finish, but Keep no longer writes it to the file.
    session.reset();
    std::error_code error;
    // Removing a file that does not exist is no error, so signing out twice logs nothing.
    std::filesystem::remove(sessionFile, error);
    if (error) Log::Error("The stored sign-in could not be removed: {0}", error.message());
}

Future<CloudResult> RestAuth::ReloadAsync() { return Launch(Reload(session)); }

Future<CloudResult> RestAuth::TokenAsync(bool forceRefresh) { return Launch(Token(session, forceRefresh)); }

Future<CloudResult> RestAuth::LinkWithCredentialAsync(const Credential& credential) {
    return Launch(ChangeProviders(session, "signInWithIdp", BodyOf(credential)));
}

Future<CloudResult> RestAuth::UnlinkAsync(const std::string& providerId) {
    // This body has no returnSecureToken, which is how ChangeProviders knows that no new tokens
    // are to be expected.
    return Launch(ChangeProviders(session, "update", {{"deleteProvider", Json::array({providerId})}}));
}

Future<CloudResult> RestAuth::ReauthenticateAsync(const Credential& credential) {
    return Launch(Reauthenticate(session, BodyOf(credential)));
}

Future<CloudResult> RestAuth::DeleteAsync() { return Launch(Delete(session)); }

RoutineOf<CloudResult> RestAuth::Call(std::string method, Json body) const {
    // The method follows a colon, not a slash: "lookup" gives /v1/accounts:lookup and then the key
    // query.
    return Post(Settings::Text("cloud.authUrl") + "/v1/accounts:" + method + keyQuery, kJsonType, body.dump());
}

RoutineOf<CloudResult> RestAuth::CallAs(Session who, std::string method, Json body) {
    CloudResult result;
    // The device's clock may be wrong about the token, so a refusal earns a second try with a new one.
    for (bool isRetry = false;; isRetry = true) {
        // The first pass accepts a token that still looks fresh; the second forces a refresh. A
        // null session is turned away here with kNoUser, so callers may touch the session after a
        // success.
        const CloudResult token = co_await Token(who, isRetry);
        if (!token) co_return token;
        // The second pass overwrites the old token in the same body.
        body["idToken"] = token.value;
        result = co_await Call(method, body);
        // Only a stale id token is worth the second pass; any other outcome, success included,
        // leaves the loop at once.
        if (isRetry || !kIdTokenIsStale.contains(result.error)) break;
    }
    if (kAccountIsGone.contains(result.error)) End(who);
    co_return result;
}

RoutineOf<CloudResult> RestAuth::Token(Session who, bool forceRefresh) {
    if (!who) co_return kNoUser;
    if (forceRefresh || !who->HasFreshToken()) {
        const std::string form = "grant_type=refresh_token&refresh_token=" + UrlEncode(who->refreshToken);
        const CloudResult result =
            co_await Post(Settings::Text("cloud.tokenUrl") + "/v1/token" + keyQuery, kFormType, form);
        // A dead refresh token cannot be renewed, so the session ends and the user must sign in
        // again. Other failures, such as a lost connection, leave the session alone for a later
        // try.
        if (kAccountIsGone.contains(result.error) || kRefreshTokenIsDead.contains(result.error)) End(who);
        if (!result) co_return result;

        const Json answer = Rest::Object(result.value);
        // The token service spells its members with underscores, unlike the account calls, which
        // answer with idToken and refreshToken.
        if (Text(answer, "id_token").empty()) co_return kBadAnswer;
        who->SetTokens(Text(answer, "id_token"), Text(answer, "refresh_token"), Text(answer, "expires_in"));
        Keep(who);
    }
    CloudResult token;
    token.value = who->idToken;
    co_return token;
}

RoutineOf<CloudResult> RestAuth::SignIn(std::string method, Json body) {
    const Session newcomer = std::make_shared<AuthSession>();
    CloudResult result = TakeTokens(co_await Call(method, body), *newcomer);
    // The lookup fills in the user, which the check for an anonymous account below relies on.
    if (result) result = co_await Reload(newcomer);
    // An anonymous account only fills a gap: it never displaces one that arrived in the meantime.
    if (result && !(session && newcomer->user.IsAnonymous())) session = newcomer;
    // Reload has already called Keep, but the newcomer was not yet current and nothing was
    // written. If it was not adopted, this call does nothing either.
    Keep(newcomer);
    co_return result;
}

RoutineOf<CloudResult> RestAuth::Reload(Session who) {
    const CloudResult result = co_await CallAs(who, "lookup", Json::object());
    if (!result) co_return result;
    Json users = Rest::Object(result.value)["users"];
    // The array check comes first because indexing another kind of JSON value with a number would
    // be an error.
    if (!users.is_array() || !who->SetAccount(users[0])) co_return kBadAnswer;
    Keep(who);
    co_return CloudResult();
}

RoutineOf<CloudResult> RestAuth::ChangeProviders(Session who, std::string method, Json body) {
    CloudResult result = co_await CallAs(who, method, body);
    // Linking returns new tokens, which must be taken before Reload uses the session again.
    // Unlinking skips this step.
    if (result && body.contains("returnSecureToken")) result = TakeTokens(result, *who);
    if (!result) co_return result;
    co_return co_await Reload(who);
}

RoutineOf<CloudResult> RestAuth::Reauthenticate(Session who, Json body) {
    if (!who) co_return kNoUser;
    // Without this, proving who one is with an unknown credential could create a new account.
    body["autoCreate"] = false;
    const CloudResult result = co_await Call("signInWithIdp", body);
    // The ids are compared before the tokens are taken; otherwise another user's tokens would end
    // up in this user's session.
    if (result && Text(Rest::Object(result.value), "localId") != who->user.UserId)
        co_return CloudResult{"The credential belongs to another user"};
    co_return TakeTokens(result, *who);
}

RoutineOf<CloudResult> RestAuth::Delete(Session who) {
    const CloudResult result = co_await CallAs(who, "delete", Json::object());
    // The session ends only once the service has confirmed the deletion, so after a failure the
    // user is still signed in.
    if (result) End(who);
    co_return result;
}

void RestAuth::Keep(const Session& who) const {
    // Comparing pointers tells whether this very session is current; a second sign-in of the same
    // user is a different session.
    if (who == session) who->Store(sessionFile);
}

void RestAuth::End(const Session& who) {
    if (who == session) SignOut();
}

}  // namespace lumarix
