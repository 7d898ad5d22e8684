#pragma once

#include <string>

#include "engine/Singleton.h"
#include "platform/Outbox.h"

namespace lumarix {

/// Named values in the order they are sent.
using Parameters = OutboxEntry::Params;

/// The analytics service. It queues and uploads by itself, and reports nothing back.
class Analytics : public Singleton<Analytics> {
public:
    virtual ~Analytics() = default;

    virtual void LogEvent(const std::string& name, const Parameters& parameters) = 0;
    virtual void SetUserId(const std::string& userId) = 0;
    virtual void SetUserProperty(const std::string& name, const std::string& value) = 0;
    virtual void SetCollectionEnabled(bool isEnabled) = 0;
};

}  // namespace lumarix
