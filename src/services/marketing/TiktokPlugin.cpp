/*
 * Reports events and purchases to one advertising network through the shared Conversions service.
 * Init hands over the account read from the settings, and StartTrack activates the network. The
 * two event methods share a gate, MaySend, that drops events while analytics is off. The class
 * holds no state of its own, so its methods are const.
 */
#include "services/marketing/TiktokPlugin.h"

#include "core/flow/GameManager.h"
#include "engine/Log.h"
#include "platform/Conversions.h"
#include "platform/Settings.h"

namespace lumarix {
namespace {

constexpr ConversionNetwork kVideoNetwork = ConversionNetwork::ShortVideo;

// The flag is read afresh for each event, so switching analytics off or on takes effect from the
// next one. A dropped event is not kept for later.
bool MaySend() {
    if (GameManager::Instance->isAnalyticsOff) Log::Warning("ANALYTICS IS OFF");
    return !GameManager::Instance->isAnalyticsOff;
}

// A code that Conversions does not know is replaced, so the purchase is still sent: "XYZ", if
// unknown, goes out as "USD", while a known "EUR" is passed on unchanged.
std::string KnownCurrency(const std::string& currencyIso) {
    if (!Conversions::Instance->KnowsCurrency(currencyIso)) {
        Log::Error("TikTok: Invalid currency '{0}'. Using default USD. Error: no such ISO 4217 code", currencyIso);
        return "USD";
    }
    Log::Info("TikTok: Set currency to {0}", currencyIso);
    return currencyIso;
}

}  // namespace

void TiktokPlugin::Init() const {
    const Conversions::Account account = {Settings::Text("marketing.shortVideoAppId"),
                                          Settings::Text("marketing.shortVideoToken")};
    Conversions::Instance->Initialize(kVideoNetwork, account, [](bool isInitialized) {
        if (isInitialized) Log::Info("Tiktok SDK Initialized");
    });
}

void TiktokPlugin::StartTrack() const {
    Conversions::Instance->Activate(kVideoNetwork);
    Log::Info("Tiktok SDK StartTrack");
}

void TiktokPlugin::LogEvent(const std::string& eventName) const {
    Log::Info("TikTok LogEvent");
    if (!MaySend()) return;
    Conversions::Instance->Track(kVideoNetwork, eventName, {});
    Log::Info("LogEvent TikTok: {0}", eventName);
}

void TiktokPlugin::LogEventPurchase(double revenue, const std::string& currencyIso, const std::string& id) const {
    Log::Info("Tiktok LogEventPurchase");
    if (!MaySend()) return;
    Conversions::Instance->Track(kVideoNetwork, "Purchase",
                                 {{"content_id", id},
                                  {"content_type", "product"},
                                  {"value", revenue},
                                  {"currency", KnownCurrency(currencyIso)}});
    Log::Info("LogEventPurchase TikTok: {0}, {1}", revenue, currencyIso);
}

}  // namespace lumarix
