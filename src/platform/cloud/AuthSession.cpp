#include "platform/cloud/AuthSession.h"

#include "engine/Clock.h"
#include "engine/Files.h"
#include "engine/Json.h"
#include "engine/Log.h"
#include "engine/Strings.h"
#include "platform/cloud/Rest.h"

namespace lumarix {
namespace {

using Rest::Text;

/// A token about to expire might do so on its way.
constexpr std::chrono::minutes kExpiryMargin(5);

CloudUser ToUser(const Json& account) {
    CloudUser user{.UserId = Text(account, "localId"),
                   .DisplayName = Text(account, "displayName"),
                   .Email = Text(account, "email"),
                   .CreationTimestamp = ParseNumber<uint64_t>(Text(account, "createdAt")).value_or(0),
                   .LastSignInTimestamp = ParseNumber<uint64_t>(Text(account, "lastLoginAt")).value_or(0),
                   .ProviderData = {}};
    for (const Json& record : account.value("providerUserInfo", Json()))
        user.ProviderData.push_back({Text(record, "providerId"), Text(record, "rawId"), Text(record, "displayName"),
                                     Text(record, "email"), Text(record, "photoUrl")});
    return user;
}

}  // namespace

std::shared_ptr<AuthSession> AuthSession::Load(const std::filesystem::path& file) {
    Json stored = Rest::Object(ReadFile(file).value_or(""));
    const auto session = std::make_shared<AuthSession>();
    session->refreshToken = Text(stored, "refreshToken");
    return !session->refreshToken.empty() && session->SetAccount(stored["account"]) ? session : nullptr;
}

void AuthSession::Store(const std::filesystem::path& file) const {
    const std::string text = Json{{"refreshToken", refreshToken}, {"account", Rest::Object(account)}}.dump();
    if (ReadFile(file) != text && !WriteFile(file, text, FileAccess::OwnerOnly))
        Log::Error("The sign-in could not be stored in {0}", file.string());
}

bool AuthSession::SetAccount(const Json& described) {
    if (Text(described, "localId").empty()) return false;
    user = ToUser(described);
    account = described.dump();
    return true;
}

void AuthSession::SetTokens(std::string newIdToken, std::string newRefreshToken, const std::string& lifetimeSeconds) {
    idToken = std::move(newIdToken);
    if (!newRefreshToken.empty()) refreshToken = std::move(newRefreshToken);
    idTokenExpiry = Clock::Now() + std::chrono::seconds(ParseNumber<int>(lifetimeSeconds).value_or(0));
}

bool AuthSession::HasFreshToken() const { return !idToken.empty() && Clock::Now() + kExpiryMargin < idTokenExpiry; }

}  // namespace lumarix
