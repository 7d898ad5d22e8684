#pragma once

#include <string>

#include "engine/Owner.h"
#include "engine/Singleton.h"
#include "platform/Attribution.h"
#include "services/marketing/TenjinAppLovinIntegration.h"

namespace lumarix {

/// Learns which campaign brought the player, and tells the attribution service how far they get and what they earn.
class TenjinPlugin : public Singleton<TenjinPlugin>, Owner {
public:
    void Init();
    void Reset() { IsInitialized = false; }
    /// Asks for the install's campaign. Only once `instanceTenjin` is there.
    void RequestAttribution();
    void OnAttributionInfoData(const Attribution::Info& attributionInfoData) const;
    void LogEventCustomAdRevenue(double revenue) const;
    void LogEventLevelAchieved(int levelNumber) const;

    Attribution* instanceTenjin = nullptr;  ///< Null until the first `Init`.
    bool IsInitialized = false;

private:
    void SendEvent(const std::string& name, long value) const;

    TenjinAppLovinIntegration impressions;
};

}  // namespace lumarix
