#pragma once

#include "engine/Owner.h"
#include "platform/Attribution.h"

namespace lumarix {

class EventUplink;

/// Attribution by our own cloud.
class CloudAttribution final : public Attribution, Owner {
public:
    explicit CloudAttribution(EventUplink& uplink) : uplink(uplink) {}

    void Connect(const std::string& apiKey, const std::string& customerUserId, const std::string& store) override;
    void GetAttributionInfo(std::function<void(const Info&)> onAnswer) override;
    void SendEvent(const std::string& name, const std::string& value) override;
    void SendAdImpression(const std::string& json) override;

private:
    EventUplink& uplink;
    std::string key;
};

}  // namespace lumarix
