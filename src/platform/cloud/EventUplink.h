#pragma once

#include <deque>
#include <functional>
#include <string>

#include "engine/Future.h"
#include "engine/Owner.h"
#include "platform/CloudResult.h"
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

    /// The signed-in player's identity token. The cloud takes events that carry one as they come, and only a few
    /// from a game that has no account yet.
    std::function<Future<CloudResult>()> identity;

private:
    Routine Upload();

    std::deque<HttpRequest> waiting;
    RoutineHandle uploading{Segment::Realtime};
};

}  // namespace lumarix
