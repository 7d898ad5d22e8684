/*
 * Turns paid ad impressions into revenue reports. Both ad formats feed one handler, which drops
 * duplicates, waits until the saved UserValue exceeds a threshold, and then sends that total to
 * the callback and two marketing plugins before setting it back to zero. ListenForImpressions has
 * to come first, as it supplies the callback the handler calls.
 */
#include "services/marketing/TenjinAppLovinIntegration.h"

#include <utility>

#include "core/flow/SavesController.h"
#include "engine/Json.h"
#include "engine/Log.h"
#include "services/marketing/FacebookPlugin.h"
#include "services/marketing/TiktokPlugin.h"

namespace lumarix {
namespace {

constexpr double kLeastRevenueWorthReporting = 0.1;
constexpr const char* kCurrency = "USD";

// The revenue is the gathered total, while the remaining details describe only the impression that
// triggered the report.
Json AdImpressionData(double revenue, const AdInfo& info) {
    return {{"revenue", revenue},
            {"ad_revenue_currency", kCurrency},
            {"country", Ads::Instance->CountryCode()},
            {"network_name", info.networkName},
            {"ad_unit_id", info.adUnitId},
            {"format", info.adFormat},
            {"placement", info.placement},
            {"network_placement", info.networkPlacement},
            {"creative_id", info.creativeId},
            {"revenue_precision", info.revenuePrecision}};
}

}  // namespace

void TenjinAppLovinIntegration::ListenForImpressions(std::function<void(const std::string&)> callback) {
    // The exchange sets the flag and returns its old value, so a second call keeps the first
    // callback and adds no second subscription.
    if (std::exchange(_subscribed_applovin, true)) return Log::Info("Ignoring duplicate applovin subscription");
    onImpression = std::move(callback);
    for (const AdFormat format : {AdFormat::Interstitial, AdFormat::Rewarded})
        Ads::Instance->Unit(format).RevenuePaid.Subscribe(
            *this, [this, format](const AdInfo& info) { OnAdRevenuePaid(format, info); });
}

void TenjinAppLovinIntegration::OnAdRevenuePaid(AdFormat format, const AdInfo& info) {
    const bool isRewarded = format == AdFormat::Rewarded;
    if (revenueGate.IsDuplicate(Clock::Now())) {
        const std::string problem =
            fmt::format("Tenjin {0}.OnAdRevenuePaidEvent duplicate", isRewarded ? "Rewarded" : "Interstitial");
        Log::Warning("{0}", problem);
        return Log::Reported("Try to log " + problem);
    }
    double& userValue = SavesController::playerSavesData.UserValue;
    // The total must exceed the limit and otherwise carries over: 0.08 sends nothing, and 0.05
    // more makes 0.13, which is reported in full.
    if (userValue <= kLeastRevenueWorthReporting) return;

    Log::Warning("Tenjin {0} Revenue: {1}", isRewarded ? "Rewarded" : "Intestitial", info.revenue);
    onImpression(AdImpressionData(userValue, info).dump());
    FacebookPlugin::Instance->LogEventPurchase(userValue, kCurrency, "Ad", "ads_1");
    TiktokPlugin::Instance->LogEventPurchase(userValue, kCurrency, "ads");
    userValue = 0;  // the save that adding this revenue asked for is still pending
    // Stamped only after a report, so an impression that stays under the limit leaves this time
    // unchanged.
    revenueGate.lastTimeOnAdRevenuePaidEventLogged = Clock::Now();
}

}  // namespace lumarix
