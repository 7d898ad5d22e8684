#include "platform/cloud/CloudAnalytics.h"

#include "platform/cloud/EventUplink.h"

namespace lumarix {

void CloudAnalytics::LogEvent(const std::string& name, const Parameters& parameters) {
    if (!isCollecting) return;
    if (properties != sentProperties) {
        sentProperties = properties;
        uplink.Send({"user", "properties", Parameters(properties.begin(), properties.end())});
    }
    uplink.Send({"analytics", name, parameters});
}

}  // namespace lumarix
