#include "localcloud/PushService.h"

#include <nlohmann/json.hpp>

#include "localcloud/Database.h"
#include "localcloud/Journal.h"
#include "localcloud/Signer.h"

namespace lumarix::localcloud {
namespace {

constexpr std::chrono::seconds kTokenLifetime = std::chrono::years(1);
constexpr const char* kPushPurpose = "push";

}  // namespace

PushService::PushService(Database& database, const Signer& signer, Journal& journal)
    : database(database), signer(signer), journal(journal) {}

HttpResponse PushService::Register(const Call& call) {
    return Reply({{"token", signer.Sign(kPushPurpose, Required(call.Body(), "installId"), kTokenLifetime)}});
}

HttpResponse PushService::SetTopic(const Call& call) {
    const Json body = call.Body();
    const std::string topic = Required(body, "topic");
    const bool subscribed = body.at("subscribed");
    database.Run(subscribed ? "INSERT OR IGNORE INTO topics VALUES (?, ?)"
                            : "DELETE FROM topics WHERE install = ? AND topic = ?",
                 {InstallOf(body), topic});
    journal.Add("topic", topic, {{"subscribed", subscribed}});
    return {kHttpNoContent};
}

HttpResponse PushService::Send(const Call& call) {
    const Json body = call.Body();
    const std::string id = RandomId();
    const Json message = {{"id", id},
                          {"title", body.value("title", "")},
                          {"body", body.value("body", "")},
                          {"data", body.value("data", Form())}};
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
        database.Run("DELETE FROM inbox WHERE id = ?", {row[0]});
    }
    return Reply({{"messages", messages}});
}

std::string PushService::InstallOf(const Json& body) const {
    const auto [verdict, install] = signer.Check(kPushPurpose, Required(body, "token"));
    if (verdict != Signer::Verdict::Valid) throw Refusal(kHttpUnauthorized, "INVALID_TOKEN");
    return install;
}

}  // namespace lumarix::localcloud
