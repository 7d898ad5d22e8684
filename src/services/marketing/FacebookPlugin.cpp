/*
 * Connects the game to the social network's conversion tracking: the constructor starts the SDK,
 * and the two log methods send events through it. Analytics being off silences both the events and
 * their log lines, but not the start-up.
 */
#include "services/marketing/FacebookPlugin.h"

#include "core/flow/GameManager.h"
#include "engine/Clock.h"
#include "engine/Log.h"
#include "platform/Conversions.h"
#include "platform/Settings.h"

namespace lumarix {
namespace {

constexpr ConversionNetwork kSocialNetwork = ConversionNetwork::Social;

}  // namespace

FacebookPlugin::FacebookPlugin() {
    // Subscribed before the SDK starts. A time scale of 0 stops scaled game time while the game is
    // hidden, and 1 restores it.
    Conversions::Instance->GameShown.Subscribe(*this,
                                               [](bool isShown) { Clock::Instance->timeScale = isShown ? 1 : 0; });
    const Conversions::Account account = {Settings::Text("marketing.socialAppId"),
                                          Settings::Text("marketing.socialToken")};
    Conversions::Instance->Initialize(kSocialNetwork, account, [](bool isInitialized) {
        if (!isInitialized) return Log::Info("Failed to Initialize the Facebook SDK");
        // Activation waits for this callback because it needs an initialized SDK.
        Conversions::Instance->Activate(kSocialNetwork);
    });
}

void FacebookPlugin::LogEvent(const std::string& eventName) const {
    if (GameManager::Instance->isAnalyticsOff) return;
    Conversions::Instance->Track(kSocialNetwork, eventName, {});
    Log::Info("LogAppEvent Facebook: {0}", eventName);
}

void FacebookPlugin::LogEventPurchase(double revenue, const std::string& currency, const std::string& contentType,
                                      const std::string& id) const {
    if (GameManager::Instance->isAnalyticsOff) return;
    // Widening back to double keeps the rounding: 0.1 is sent as about 0.1000000015, while the log
    // line shows the unrounded revenue.
    const double amount = static_cast<float>(revenue);  // the network keeps single precision
    Conversions::Instance->Track(
        kSocialNetwork, "purchase",
        {{"amount", amount}, {"currency", currency}, {"fb_content_id", id}, {"fb_content_type", contentType}});
    Log::Info("LogEventPurchase Facebook: {0}, {1}", revenue, currency);
}

}  // namespace lumarix
