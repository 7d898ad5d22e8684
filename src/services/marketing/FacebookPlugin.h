#pragma once

#include <string>

#include "engine/Owner.h"
#include "engine/Singleton.h"

namespace lumarix {

/// Sends app events to the social network, and holds the game still while one of its screens is up.
class FacebookPlugin : public Singleton<FacebookPlugin>, Owner {
public:
    FacebookPlugin();

    void LogEvent(const std::string& eventName) const;
    void LogEventPurchase(double revenue, const std::string& currency, const std::string& contentType,
                          const std::string& id) const;
};

}  // namespace lumarix
