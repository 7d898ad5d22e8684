#pragma once

#include <string>

#include "engine/Singleton.h"

namespace lumarix {

/// Sends conversion events to the short-video network.
class TiktokPlugin : public Singleton<TiktokPlugin> {
public:
    void Init() const;
    void StartTrack() const;
    void LogEvent(const std::string& eventName) const;
    void LogEventPurchase(double revenue, const std::string& currencyIso, const std::string& id) const;
};

}  // namespace lumarix
