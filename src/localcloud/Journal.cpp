#include "localcloud/Journal.h"

#include <set>

#include <nlohmann/json.hpp>

#include "localcloud/Database.h"

namespace lumarix::localcloud {
namespace {

constexpr int kEventsKept = 20'000;

const std::set<std::string> kPostedKinds = {"analytics", "user", "attribution", "conversion", "crash"};

}  // namespace

Journal::Journal(Database& database, UnixClock clock) : database(database), clock(std::move(clock)) {
    database.Run("DELETE FROM events WHERE kind != 'report' AND id <= (SELECT MAX(id) FROM events) - ?",
                 {std::to_string(kEventsKept)});
}

HttpResponse Journal::PostEvent(const Call& call) {
    const Json event = call.Body();
    const std::string kind = Required(event, "kind");
    if (!kPostedKinds.contains(kind)) throw Refusal(kHttpBadRequest, "UNKNOWN_KIND");
    const Json params = event.value("params", Json());
    Add(kind, Required(event, "name"), params.is_null() ? Json::object() : params);
    return {kHttpNoContent};
}

HttpResponse Journal::PostReport(const Call& call) {
    Add("report", "Summary", {{"Summary", Required(DecodeForm(call.request.body), "Summary")}});
    return Reply(Json::object());
}

void Journal::Add(const std::string& kind, const std::string& name, const Json& params) {
    database.Run("INSERT INTO events (time, kind, name, params) VALUES (?, ?, ?, ?)",
                 {std::to_string(clock()), kind, name, Dump(params)});
}

std::vector<Event> Journal::After(std::int64_t id) {
    std::vector<Event> events;
    for (const Database::Row& row :
         database.Run("SELECT id, kind, name, params FROM events WHERE id > ? ORDER BY id", {std::to_string(id)})) {
        events.push_back({std::stoll(row[0]), row[1], row[2], row[3]});
    }
    return events;
}

}  // namespace lumarix::localcloud
