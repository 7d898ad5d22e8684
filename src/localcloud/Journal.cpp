/*
 * Stores events and reports as rows in the events table and hands them out in order of id. A post
 * is first admitted by size and, without an account, by allowance; then its fields are checked and
 * Add inserts it. Add keeps a running byte count so that it need not sum the table each time, and
 * calls Prune when the count passes the bound or an hour has gone by.
 */
#include "localcloud/Journal.h"

#include <set>

#include <nlohmann/json.hpp>

#include "localcloud/Accounts.h"
#include "localcloud/Allowance.h"
#include "localcloud/Database.h"
#include "localcloud/LocalCloud.h"

namespace lumarix::localcloud {
namespace {

constexpr std::chrono::hours kPruneEvery(1);
/// Pruning goes below the bound, so that it does not run again at the next entry.
constexpr std::int64_t kPrunedBytes = Journal::kMaxBytes / 4 * 3;

// The casts to BLOB make length count bytes instead of characters, in step with the sizes that Add
// sums. COALESCE turns the NULL sum of an empty table into 0.
constexpr const char* kTotalBytes =
    "SELECT COALESCE(SUM(length(CAST(name AS BLOB)) + length(CAST(params AS BLOB))), 0) FROM events";
// Sums sizes from the newest row back and deletes the first row that passes the limit, with all
// older ones. With a limit of 12 and sizes 5, 4 and 6 from the newest, the sums are 5, 9 and 15,
// so the third goes and 9 bytes stay. If no sum passes it, the subquery is NULL and nothing is
// deleted.
constexpr const char* kDropOldest =
    "DELETE FROM events WHERE id <= (SELECT id FROM (SELECT id, SUM(length(CAST(name AS BLOB)) + "
    "length(CAST(params AS BLOB))) OVER (ORDER BY id DESC) AS newer FROM events) WHERE newer > CAST(? AS INTEGER) "
    "ORDER BY id DESC LIMIT 1)";

constexpr std::size_t kMaxEventNameBytes = 256;

const std::set<std::string> kPostedKinds = {"analytics", "user", "attribution", "conversion", "crash"};

}  // namespace

Journal::Journal(Database& database, Accounts& accounts, Allowance& events, Allowance& reports, UnixClock clock)
    : database(database), accounts(accounts), events(events), reports(reports), clock(std::move(clock)) {
    // Sets the byte count and prune time from what an earlier run left in the table.
    Prune();
}

HttpResponse Journal::PostEvent(const Call& call) {
    Admit(call, IsSignedIn(call), events);
    const Json& event = call.Body();
    const std::string kind = Required(event, "kind");
    if (!kPostedKinds.contains(kind)) throw Refusal(kHttpBadRequest, "UNKNOWN_KIND");
    // Missing and null params both end up stored as an empty object.
    const Json params = event.value("params", Json());
    Add(kind, Bounded(Required(event, "name"), kMaxEventNameBytes, "name"), params.is_null() ? Json::object() : params);
    return {kHttpNoContent};
}

HttpResponse Journal::PostReport(const Call& call) {
    Admit(call, false, reports);
    Add("report", "Summary", {{"Summary", Required(DecodeForm(call.request.body), "Summary")}});
    return Reply(Json::object());
}

void Journal::Add(const std::string& kind, const std::string& name, const Json& params) {
    const std::string text = Dump(params);
    database.Run("INSERT INTO events (time, kind, name, params) VALUES (?, ?, ?, ?)",
                 {std::to_string(clock()), kind, name, text});
    bytes += static_cast<std::int64_t>(name.size() + text.size());
    // The count is checked after the insert, so the table may pass the bound by one entry until
    // Prune returns.
    if (bytes > kMaxBytes || clock() - prunedAt >= std::chrono::seconds(kPruneEvery).count()) Prune();
}

std::vector<Event> Journal::After(std::int64_t id) {
    std::vector<Event> found;
    for (const Database::Row& row :
         database.Run("SELECT id, kind, name, params FROM events WHERE id > ? ORDER BY id", {std::to_string(id)})) {
        found.push_back({std::stoll(row[0]), row[1], row[2], row[3]});
    }
    return found;
}

// A token that is there has to be good: a refused one is not passed off as no account.
bool Journal::IsSignedIn(const Call& call) {
    // Only a missing or empty header means no account; another scheme is refused by Authorization.
    if (call.Header("Authorization").empty()) return false;
    const std::string token = call.Authorization("Firebase");
    try {
        accounts.Authenticate(std::string(kProduction), token);
    } catch (const Refusal&) {
        // The token may belong to either project. A refusal from this second try goes through to
        // the caller.
        accounts.Authenticate(std::string(kPreproduction), token);
    }
    return true;
}

void Journal::Admit(const Call& call, bool isSignedIn, Allowance& anonymous) {
    // Checked before the allowance, so that an oversized post does not use any of it up.
    if (call.request.body.size() > kMaxEntryBytes) throw Refusal(kHttpTooLarge, "TOO_LARGE");
    if (!isSignedIn && !anonymous.Take(call.Header(LocalCloud::kClientHeader), clock()))
        throw Refusal(kHttpTooManyRequests, "TOO_MANY_REQUESTS");
}

void Journal::Prune() {
    prunedAt = clock();
    // Age goes first, 30 days or 2592000 seconds, which may already bring the size under the
    // bound.
    database.Run("DELETE FROM events WHERE time < CAST(? AS INTEGER)", {std::to_string(prunedAt - kKeptFor.count())});
    const auto total = [this] { return std::stoll(database.Run(kTotalBytes).at(0).at(0)); };
    if ((bytes = total()) <= kMaxBytes) return;
    // Cuts down to 12 MiB of the 16 allowed, leaving room for new entries before the next cut.
    database.Run(kDropOldest, {std::to_string(kPrunedBytes)});
    bytes = total();
}

}  // namespace lumarix::localcloud
