#pragma once

#include "engine/Owner.h"
#include "platform/PushMessaging.h"

namespace lumarix {

/// Push messages from our own cloud. Nothing can call a desktop, so it asks for them twice a minute.
class CloudPush final : public PushMessaging, Owner {
public:
    CloudPush();

    Future<std::string> GetToken() override { return Launch(Register()); }
    Future<std::string> SetSubscribed(const std::string& topic, bool isSubscribed) override;
    bool IsAppFocused() const override;

private:
    RoutineOf<std::string> Register();
    RoutineOf<std::string> ChangeTopic(std::string topic, bool isSubscribed);
    Routine Collect();

    std::string token;
};

}  // namespace lumarix
