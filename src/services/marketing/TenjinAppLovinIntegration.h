#pragma once

#include <functional>
#include <string>

#include "engine/Owner.h"
#include "platform/Ads.h"
#include "services/ads/RevenueGate.h"

namespace lumarix {

/// Reports the player's advertising revenue to the marketing services whenever enough of it has gathered.
class TenjinAppLovinIntegration : Owner {
public:
    /// The callback takes each report as JSON. Subscribe after `ApplovinMAXPlugin`, which adds the revenue up.
    void ListenForImpressions(std::function<void(const std::string&)> callback);

private:
    void OnAdRevenuePaid(AdFormat format, const AdInfo& info);

    std::function<void(const std::string&)> onImpression;
    bool _subscribed_applovin = false;
    RevenueGate revenueGate;
};

}  // namespace lumarix
