/*
 * Links the game to the attribution service: Init connects the player and forwards ad impression
 * reports, RequestAttribution stores which campaign brought the player, and the LogEvent methods
 * send numbers as text. Init has to run before RequestAttribution, which uses the instance without
 * a check.
 */
#include "services/marketing/TenjinPlugin.h"

#include <cmath>

#include "core/flow/GameManager.h"
#include "core/flow/SavesController.h"
#include "engine/Log.h"
#include "platform/Settings.h"
#include "services/analytics/FirebaseAnalyticsPlugin.h"

namespace lumarix {
namespace {

constexpr double kMicrosPerDollar = 1'000'000;

}  // namespace

void TenjinPlugin::Init() {
    instanceTenjin = Attribution::Instance;
    instanceTenjin->Connect(Settings::Text("marketing.attributionKey"), SavesController::playerSavesData.UserId,
                            "googleplay");
    IsInitialized = true;
    // Comes after Connect, so impressions are forwarded only once the connection has been
    // requested.
    impressions.ListenForImpressions([this](const std::string& json) { instanceTenjin->SendAdImpression(json); });
}

void TenjinPlugin::RequestAttribution() {
    instanceTenjin->GetAttributionInfo(Guarded([this](const Attribution::Info& info) { OnAttributionInfoData(info); }));
}

void TenjinPlugin::OnAttributionInfoData(const Attribution::Info& attributionInfoData) const {
    const auto campaign = attributionInfoData.find("campaign_name");
    // Without a campaign name the saved values stay as they were.
    if (campaign == attributionInfoData.end()) return;
    PlayerSavesData& saves = SavesController::playerSavesData;
    // The match is exact; any other name, even an empty one, stores 0.
    saves.IsOrganic = campaign->second == "Organic" ? 1 : 0;
    saves.TenjinCompaignName = campaign->second;
    SavesController::SavePlayerData(false);
    FirebaseAnalyticsPlugin::Instance->UpdateCurrentUserProperties();
    Log::Warning("OnAttributionInfoData... IsOrganic: {0}", saves.IsOrganic);
    Log::Warning("OnAttributionInfoData... TenjinCompaignName: {0}", saves.TenjinCompaignName);
}

void TenjinPlugin::LogEventCustomAdRevenue(double revenue) const {
    // Sent as whole micros: a revenue of 0.0125 becomes 12500.
    SendEvent("custom_ad_revenue", std::lrint(revenue * kMicrosPerDollar));  // halves go to the even neighbour
}

void TenjinPlugin::LogEventLevelAchieved(int levelNumber) const { SendEvent("level_achieved", levelNumber); }

void TenjinPlugin::SendEvent(const std::string& name, long value) const {
    // The instance is null until Init, so earlier events are dropped, not queued.
    if (instanceTenjin && !GameManager::Instance->isAnalyticsOff)
        instanceTenjin->SendEvent(name, std::to_string(value));
}

}  // namespace lumarix
