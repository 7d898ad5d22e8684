#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "localcloud/Call.h"
#include "localcloud/Types.h"

namespace lumarix::localcloud {

class Accounts;
class Allowance;
class Database;

/// What the devices tell the cloud: analytics, crashes, problem reports. It keeps what is recent and fits in a
/// bounded size, reports too, so that nobody can fill the disk through it.
class Journal {
public:
    /// The most that one event or report may take.
    static constexpr std::size_t kMaxEntryBytes = 128 << 10;
    static constexpr std::int64_t kMaxBytes = 16 << 20;
    static constexpr std::chrono::seconds kKeptFor = std::chrono::days(30);

    Journal(Database& database, Accounts& accounts, Allowance& events, Allowance& reports, UnixClock clock);

    /// Takes a signed-in player's events as they come, and a device's that has no account yet a few at a time.
    HttpResponse PostEvent(const Call& call);
    /// Asks for no account, as a report may be sent before there is one, and is taken a few at a time.
    HttpResponse PostReport(const Call& call);

    void Add(const std::string& kind, const std::string& name, const Json& params);
    std::vector<Event> After(std::int64_t id);

private:
    bool IsSignedIn(const Call& call);
    void Admit(const Call& call, bool isSignedIn, Allowance& anonymous);
    void Prune();

    Database& database;
    Accounts& accounts;
    Allowance& events;
    Allowance& reports;
    UnixClock clock;
    std::int64_t bytes = 0;
    std::int64_t prunedAt = 0;
};

}  // namespace lumarix::localcloud
