#pragma once

#include <map>
#include <string>

#include "platform/Analytics.h"

namespace lumarix {

class EventUplink;

/// Analytics as events of our own cloud. Changed user properties go out ahead of the next event.
class CloudAnalytics final : public Analytics {
public:
    explicit CloudAnalytics(EventUplink& uplink) : uplink(uplink) {}

    void LogEvent(const std::string& name, const Parameters& parameters) override;
    void SetUserId(const std::string& userId) override { SetUserProperty("user_id", userId); }
    void SetUserProperty(const std::string& name, const std::string& value) override { properties[name] = value; }
    void SetCollectionEnabled(bool isEnabled) override { isCollecting = isEnabled; }

    std::map<std::string, std::string> properties;

private:
    EventUplink& uplink;
    std::map<std::string, std::string> sentProperties;
    bool isCollecting = true;
};

}  // namespace lumarix
