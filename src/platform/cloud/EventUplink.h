#pragma once

#include <deque>
#include <string>

#include "engine/Owner.h"
#include "platform/CrashReporting.h"
#include "platform/HttpTypes.h"
#include "platform/Outbox.h"

namespace lumarix {

/// Carries events to the cloud in order, and keeps the latest ones while it cannot be reached.
/// Every failure that the log reports leaves through here as a crash report.
class EventUplink : public CrashReporting, Owner {
public:
    EventUplink();

    /// The key of the account that the event is for travels in a header, and is never noted.
    void Send(const OutboxEntry& event, const std::string& accountKey = {});

private:
    Routine Upload();

    std::deque<HttpRequest> waiting;
    RoutineHandle uploading{Segment::Realtime};
};

}  // namespace lumarix
