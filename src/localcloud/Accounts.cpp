/*
 * Answers the account calls against the database: it creates users, ties provider identities to
 * them and issues signed tokens. Calls that act on an existing account name it by a token, which
 * UserOf turns into a user id after checking the signature, the expiry and the account's row.
 * SignUp and SignInWithIdp both end in OpenSession, which signs a new pair of tokens. Refused
 * calls leave as a thrown Refusal with a status and a code.
 */
#include "localcloud/Accounts.h"

#include <nlohmann/json.hpp>

#include "localcloud/Allowance.h"
#include "localcloud/Database.h"
#include "localcloud/LocalCloud.h"
#include "localcloud/Signer.h"

namespace lumarix::localcloud {
namespace {

constexpr std::chrono::seconds kIdTokenLifetime = std::chrono::hours(1);
// Every refresh renews it, and its end signs the player out.
constexpr std::chrono::seconds kRefreshTokenLifetime = std::chrono::years(10);

// Doubles as the list of accepted providers: IdentityOf refuses a providerId that has no entry
// here.
const Form kTokenFieldOfProvider = {{"google.com", "id_token"}, {"facebook.com", "access_token"}};
// What a provider says of a person is stored, so it is bounded: ids are a few dozen digits, and an address is at
// most 254 bytes long.
constexpr std::size_t kMaxRawIdBytes = 128;
constexpr std::size_t kMaxEmailBytes = 254;
constexpr std::size_t kMaxNameBytes = 256;

// The purpose holds the kind of token and the project. Signing and checking must build the same
// text, so a change here affects tokens already issued.
std::string IdPurpose(const std::string& project) { return "id " + project; }
std::string RefreshPurpose(const std::string& project) { return "refresh " + project; }

}  // namespace

// One person at one provider, within one project. OwnerOf looks it up by project, provider and
// rawId; email and name are only stored and shown.
struct Accounts::Identity {
    std::string project;
    std::string provider;
    std::string rawId;
    std::string email;
    std::string name;
};

Accounts::Accounts(Database& database, const Signer& signer, Allowance& signUps, UnixClock clock)
    : database(database), signer(signer), signUps(signUps), clock(std::move(clock)) {}

HttpResponse Accounts::SignUp(const Call& call) {
    const std::string project = call.Project();
    // Checked before the allowance, so a request refused here costs the client no turn.
    if (!call.Body().value("returnSecureToken", false)) throw Refusal(kHttpBadRequest, "OPERATION_NOT_ALLOWED");
    if (!signUps.Take(call.Header(LocalCloud::kClientHeader), clock()))
        throw Refusal(kHttpTooManyRequests, "TOO_MANY_ATTEMPTS_TRY_LATER");
    return OpenSession(project, CreateUser());
}

HttpResponse Accounts::Lookup(const Call& call) { return Reply({{"users", Json::array({Describe(Caller(call))})}}); }

HttpResponse Accounts::SignInWithIdp(const Call& call) {
    const Json& body = call.Body();
    const Identity identity = IdentityOf(call, body);
    // With an idToken the identity is added to that signed-in account. Without one it decides the
    // account itself: its owner, or a new user.
    if (body.contains("idToken")) {
        const std::string user = Caller(call);
        Link(user, identity);
        return OpenSession(identity.project, user);
    }

    std::string user = OwnerOf(identity);
    if (user.empty()) {
        // A missing autoCreate counts as true, so only an explicit false turns an unknown identity
        // away.
        if (!body.value("autoCreate", true)) throw Refusal(kHttpBadRequest, "USER_NOT_FOUND");
        user = CreateUser();
        Link(user, identity);
    }
    return OpenSession(identity.project, user);
}

HttpResponse Accounts::Unlink(const Call& call) {
    const std::string user = Caller(call);
    // A missing list unlinks nothing, and a provider that is not linked is no error; the reply
    // then describes the account unchanged.
    for (const std::string& provider : call.Body().value("deleteProvider", std::vector<std::string>())) {
        database.Run("DELETE FROM providers WHERE user = ? AND provider = ?", {user, provider});
    }
    return Reply(Describe(user));
}

// What the player stored goes with the account, in both projects' buckets.
HttpResponse Accounts::Delete(const Call& call) {
    const std::string user = Caller(call);
    // The closing slash keeps the match to this one user: Saves/ab/ does not match Saves/abc/.
    // Comparing a substring also avoids the wildcards that LIKE would see in an id.
    database.Run("DELETE FROM saves WHERE substr(path, 1, length(?1)) = ?1", {"Saves/" + user + '/'});
    database.Run("DELETE FROM users WHERE id = ?", {user});
    return Reply(Json::object());
}

HttpResponse Accounts::Refresh(const Call& call) {
    // Unlike the other calls here, this one carries a form instead of JSON, and its reply uses
    // names with underscores.
    const Form form = DecodeForm(call.request.body);
    if (Required(form, "grant_type") != "refresh_token") throw Refusal(kHttpBadRequest, "INVALID_GRANT_TYPE");
    const std::string project = call.Project();
    const std::string user =
        UserOf(RefreshPurpose(project), Required(form, "refresh_token"), "INVALID_REFRESH_TOKEN", kHttpBadRequest);
    // Both tokens are signed anew, which moves the end of the session on. This does not pass
    // through OpenSession, so lastLoginAt stays as it was.
    return Reply({{"id_token", signer.Sign(IdPurpose(project), user, kIdTokenLifetime)},
                  {"refresh_token", signer.Sign(RefreshPurpose(project), user, kRefreshTokenLifetime)},
                  {"expires_in", std::to_string(kIdTokenLifetime.count())},
                  {"user_id", user}});
}

std::string Accounts::Authenticate(const std::string& project, const std::string& idToken) {
    return UserOf(IdPurpose(project), idToken, "INVALID_ID_TOKEN", kHttpUnauthorized);
}

// There is no provider to ask, so the sample account that the token describes is taken at its word.
Accounts::Identity Accounts::IdentityOf(const Call& call, const Json& body) {
    const Form form = DecodeForm(Required(body, "postBody"));
    const std::string provider = Required(form, "providerId");
    if (!kTokenFieldOfProvider.contains(provider)) throw Refusal(kHttpBadRequest, "INVALID_PROVIDER_ID");
    // The token field is itself a JSON object. Its sub is required and becomes rawId, while a
    // missing email or name is stored as an empty text.
    const Json token = ParseObject(Required(form, kTokenFieldOfProvider.at(provider).c_str()));
    return {call.Project(), provider, Bounded(Required(token, "sub"), kMaxRawIdBytes, "sub"),
            Bounded(token.value("email", ""), kMaxEmailBytes, "email"),
            Bounded(token.value("name", ""), kMaxNameBytes, "name")};
}

// The caller passes the code for a forged token and the status for all refusals, because a bad
// token in a body answers 400 and one given to Authenticate 401.
std::string Accounts::UserOf(const std::string& purpose, const std::string& token, const char* forgedCode, int status) {
    const auto [verdict, user] = signer.Check(purpose, token);
    if (verdict == Signer::Verdict::Forged) throw Refusal(status, forgedCode);
    if (verdict == Signer::Verdict::Expired) throw Refusal(status, "TOKEN_EXPIRED");
    // A token can outlive its account, since Delete removes the row but the signature still holds
    // until it expires.
    if (database.Run("SELECT 1 FROM users WHERE id = ?", {user}).empty()) throw Refusal(status, "USER_NOT_FOUND");
    return user;
}

std::string Accounts::Caller(const Call& call) {
    return UserOf(IdPurpose(call.Project()), Required(call.Body(), "idToken"), "INVALID_ID_TOKEN", kHttpBadRequest);
}

std::string Accounts::CreateUser() {
    const std::string user = RandomId();
    // The clock's value is stored times 1000, so 1700000000 becomes 1700000000000. Using ?2 twice
    // makes the creation and the last login start out equal.
    database.Run("INSERT INTO users VALUES (?1, ?2 * 1000, ?2 * 1000)", {user, std::to_string(clock())});
    return user;
}

std::string Accounts::OwnerOf(const Identity& identity) {
    const auto rows = database.Run("SELECT user FROM providers WHERE project = ? AND provider = ? AND rawId = ?",
                                   {identity.project, identity.provider, identity.rawId});
    // Empty means that nobody owns the identity; SignInWithIdp and Link both rely on this.
    return rows.empty() ? "" : rows[0][0];
}

void Accounts::Link(const std::string& user, const Identity& identity) {
    const std::string owner = OwnerOf(identity);
    // Linking the same identity again succeeds without a write, so the email and name from the
    // first time remain.
    if (owner == user) return;
    if (!owner.empty()) throw Refusal(kHttpBadRequest, "FEDERATED_USER_ID_ALREADY_LINKED");
    // RETURNING yields a row only if the insert took place. The identity was just found to be
    // free, so an empty result means that another constraint of the table ignored the row.
    const auto added =
        database.Run("INSERT OR IGNORE INTO providers VALUES (?, ?, ?, ?, ?, ?) RETURNING 1",
                     {user, identity.project, identity.provider, identity.rawId, identity.email, identity.name});
    if (added.empty()) throw Refusal(kHttpBadRequest, "PROVIDER_ALREADY_LINKED");
}

Json Accounts::Describe(const std::string& user) {
    // at(0) throws when the user has no row, so callers must have the id from Caller, which has
    // checked it.
    const Database::Row times = database.Run("SELECT createdAt, lastLoginAt FROM users WHERE id = ?", {user}).at(0);
    Json account = {{"localId", user}, {"createdAt", times[0]}, {"lastLoginAt", times[1]}};
    for (const Database::Row& row :
         database.Run("SELECT provider, rawId, email, name FROM providers WHERE user = ? ORDER BY rowid", {user})) {
        // emplace keeps a key that is already there, so the provider with the lowest rowid gives
        // the account its email and name. Without providers the loop does not run, and the reply
        // has none of these fields.
        account.emplace("email", row[2]);
        account.emplace("displayName", row[3]);
        account["providerUserInfo"].push_back(
            {{"providerId", row[0]}, {"rawId", row[1]}, {"email", row[2]}, {"displayName", row[3]}});
    }
    return account;
}

HttpResponse Accounts::OpenSession(const std::string& project, const std::string& user) {
    // Must use the same factor of 1000 as CreateUser, or the two times could not be compared.
    database.Run("UPDATE users SET lastLoginAt = ? * 1000 WHERE id = ?", {std::to_string(clock()), user});
    return Reply({{"localId", user},
                  {"idToken", signer.Sign(IdPurpose(project), user, kIdTokenLifetime)},
                  {"refreshToken", signer.Sign(RefreshPurpose(project), user, kRefreshTokenLifetime)},
                  {"expiresIn", std::to_string(kIdTokenLifetime.count())}});
}

}  // namespace lumarix::localcloud
