/*
 * Keeps push messaging in three tables: installs maps an install to its key's fingerprint, topics
 * holds subscriptions, and inbox holds undelivered messages. Register comes first, since the token
 * it signs is what SetTopic and Collect turn back into an install through InstallOf. Send needs
 * the publisher's secret instead, and copies a message into the inbox of each subscriber, from
 * which Collect later removes it.
 */
#include "localcloud/PushService.h"

#include <cctype>

#include <nlohmann/json.hpp>

#include "localcloud/Allowance.h"
#include "localcloud/ContentFolder.h"
#include "localcloud/Database.h"
#include "localcloud/Journal.h"
#include "localcloud/LocalCloud.h"
#include "localcloud/Signer.h"

namespace lumarix::localcloud {
namespace {

constexpr std::chrono::seconds kTokenLifetime = std::chrono::years(1);
constexpr const char* kPushPurpose = "push";
// A game is in two topics at a time, whose names are a word and a language.
constexpr std::int64_t kMostTopics = 32;
constexpr std::size_t kMaxTopicBytes = 128;
constexpr std::size_t kMaxInstallIdBytes = 128;

}  // namespace

// Whitespace is stripped wherever it stands, so the newline written below, or one that an editor
// adds, never becomes part of the secret. A file holding only whitespace counts as empty and is
// replaced.
std::string PublisherSecretIn(const std::filesystem::path& folder) {
    const std::filesystem::path file = folder / LocalCloud::kPublisherSecretFile;
    std::string secret = std::filesystem::exists(file) ? ReadWhole(file) : "";
    std::erase_if(secret, [](unsigned char c) { return std::isspace(c); });
    if (!secret.empty()) return secret;
    secret = RandomId() + RandomId();
    WriteWhole(file, secret + '\n', std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    return secret;
}

PushService::PushService(std::string publisherSecret, Database& database, const Signer& signer, Journal& journal,
                         Allowance& installs, UnixClock clock)
    : database(database),
      signer(signer),
      journal(journal),
      installs(installs),
      clock(std::move(clock)),
      publisherSecret(std::move(publisherSecret)) {}

HttpResponse PushService::Register(const Call& call) {
    const Json body = call.Body();
    const std::string install = Bounded(Required(body, "installId"), kMaxInstallIdBytes, "installId");
    const std::string key = Fingerprint(Required(body, "installKey"));
    const auto held = database.Run("SELECT key FROM installs WHERE id = ?", {install});
    // Only an unknown install draws on the client's allowance, so asking again for a held one
    // costs nothing. What is stored and compared is the key's fingerprint, never the key.
    if (held.empty()) {
        if (!installs.Take(call.Header(LocalCloud::kClientHeader), clock()))
            throw Refusal(kHttpTooManyRequests, "TOO_MANY_REQUESTS");
        database.Run("INSERT INTO installs VALUES (?, ?)", {install, key});
    } else if (!EqualInConstantTime(held[0][0], key)) {
        throw Refusal(kHttpForbidden, "INSTALL_HELD");
    }
    return Reply({{"token", signer.Sign(kPushPurpose, install, kTokenLifetime)}});
}

HttpResponse PushService::SetTopic(const Call& call) {
    const Json body = call.Body();
    const std::string install = InstallOf(body);
    const std::string topic = Bounded(Required(body, "topic"), kMaxTopicBytes, "topic");
    // A missing or non-boolean value throws here, before anything is written.
    const bool subscribed = body.at("subscribed");
    // The topic itself is left out of the count, so an install already in 32 topics may repeat one
    // of them, while a 33rd is refused. Unsubscribing is never refused for the count.
    const auto others = database.Run("SELECT COUNT(*) FROM topics WHERE install = ? AND topic != ?", {install, topic});
    if (subscribed && std::stoll(others[0][0]) >= kMostTopics) throw Refusal(kHttpForbidden, "TOO_MANY_TOPICS");
    // Both statements take the install first and the topic second, as they share one parameter
    // list.
    database.Run(subscribed ? "INSERT OR IGNORE INTO topics VALUES (?, ?)"
                            : "DELETE FROM topics WHERE install = ? AND topic = ?",
                 {install, topic});
    journal.Add("topic", topic, {{"subscribed", subscribed}});
    return {kHttpNoContent};
}

HttpResponse PushService::Send(const Call& call) {
    if (!EqualInConstantTime(call.Authorization("Bearer"), publisherSecret))
        throw Refusal(kHttpUnauthorized, "INVALID_SECRET");
    const Json body = call.Body();
    const std::string id = RandomId();
    const Json message = {{"id", id},
                          {"title", body.value("title", "")},
                          {"body", body.value("body", "")},
                          {"data", body.value("data", Form())}};
    // One row for each install subscribed at this moment, all with the same id inside the message.
    // With no subscriber nothing is stored, and the publisher still gets an id.
    database.Run("INSERT INTO inbox (install, message) SELECT install, ? FROM topics WHERE topic = ?",
                 {Dump(message), Required(body, "topic")});
    return Reply({{"id", id}});
}

HttpResponse PushService::Collect(const Call& call) {
    const std::string install = InstallOf(call.Body());
    Json messages = Json::array();
    for (const Database::Row& row :
         database.Run("SELECT id, message FROM inbox WHERE install = ? ORDER BY id", {install})) {
        messages.push_back(ParseObject(row[1]));
        // Deleted by row and not by install, so a message that Send adds after the query stays for
        // the next call.
        database.Run("DELETE FROM inbox WHERE id = ?", {row[0]});
    }
    return Reply({{"messages", messages}});
}

// Forged and expired tokens are refused alike. The purpose keeps a download link's signature from
// passing as a push token.
std::string PushService::InstallOf(const Json& body) const {
    const auto [verdict, install] = signer.Check(kPushPurpose, Required(body, "token"));
    if (verdict != Signer::Verdict::Valid) throw Refusal(kHttpUnauthorized, "INVALID_TOKEN");
    return install;
}

}  // namespace lumarix::localcloud
