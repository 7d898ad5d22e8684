#pragma once

#include <string>
#include <vector>

#include "localcloud/Call.h"
#include "localcloud/Types.h"

namespace lumarix::localcloud {

class Database;

/// What the devices tell the cloud: analytics, crashes, problem reports. Only the latest are kept, but every report.
class Journal {
public:
    Journal(Database& database, UnixClock clock);

    HttpResponse PostEvent(const Call& call);
    HttpResponse PostReport(const Call& call);

    void Add(const std::string& kind, const std::string& name, const Json& params);
    std::vector<Event> After(std::int64_t id);

private:
    Database& database;
    UnixClock clock;
};

}  // namespace lumarix::localcloud
