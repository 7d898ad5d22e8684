/*
 * Plays the part of an ad service with advertisements fetched over HTTP. A unit's Load starts
 * Fetch, which sends the setup and user id, keeps the parsed answer in `loaded` and reports the
 * outcome. Show takes that advertisement out and hands AdScreen the callbacks that report a click,
 * a reward or the closing. Both units share the service's setup and its single screen, which also
 * serves the consent and debugger views.
 */
#include "platform/desktop/HouseAds.h"

#include <fmt/format.h>

#include "engine/Strings.h"
#include "platform/Device.h"
#include "platform/Http.h"
#include "platform/cloud/ServiceRequest.h"
#include "platform/desktop/AdScreen.h"

namespace lumarix {
namespace {

constexpr std::string_view kGdprCountries =
    "AT BE BG CH CY CZ DE DK EE ES FI FR GB GR HR HU IE IS IT LI LT LU LV MT NL NO PL PT RO SE SI SK";

// The try block spans the whole function: a body that is not JSON, a missing key or a value of the
// wrong type all end as no advertisement.
std::optional<AdInfo> AdIn(const HttpResponse& response, AdFormat format, const std::string& unitId) try {
    if (!response.IsSuccess()) return std::nullopt;
    const Json ad = Json::parse(response.body);
    return AdInfo{.adUnitId = unitId,
                  .adFormat = format == AdFormat::Rewarded ? "REWARDED" : "INTER",
                  .networkName = "House",
                  .placement = "",
                  .networkPlacement = unitId,
                  .creativeId = ad.at("creativeId"),
                  .revenuePrecision = "exact",
                  .revenue = ad.at("revenue")};
} catch (const Json::exception&) {
    return std::nullopt;
}

}  // namespace

Routine HouseAds::HouseUnit::Fetch() {
    const Setup& setup = service.setup;
    const std::string unitId = format == AdFormat::Rewarded ? setup.rewardedUnitId : setup.interstitialUnitId;
    const Json body = {
        {"unit", unitId}, {"user", service.userId}, {"consent", setup.hasUserConsent}, {"doNotSell", setup.doNotSell}};
    const HttpRequest request = ServiceRequest("/v1/ads", body, setup.sdkKey);
    const HttpResponse response = co_await Http::Instance->Send(request);
    // A forced failure is applied only after the answer has come, so it takes the same path and
    // time as a real one. `loaded` is set before the event, so a listener already sees the right
    // IsReady.
    loaded = failsToLoad ? std::nullopt : AdIn(response, format, unitId);
    (loaded ? Loaded : LoadFailed)();
}

void HouseAds::HouseUnit::Show() {
    // Taking the advertisement out means it is shown at most once; a refused Show uses it up too,
    // and a new Load is needed.
    const std::optional<AdInfo> ad = std::exchange(loaded, std::nullopt);
    if (!ad || failsToShow || service.Screen().IsOpen()) return DisplayFailed("the advertisement cannot be shown");
    const Action pay = [this] { RewardReceived("reward", 1); };
    service.Screen().Show({.title = "Lumarix",
                           .text = "Two rings, nine pairs and a whole sky full of things to know.",
                           .buttonText = "Learn more",
                           .onButton =
                               [this] {
                                   Clicked();
                                   Device::Instance->OpenUrl(Settings::Text("links.site"));
                               },
                           .onWatched = format == AdFormat::Rewarded ? pay : nullptr,
                           .onClosed = [this] { Hidden(); }});
    Displayed();
    RevenuePaid(*ad);
}

// Defined here, where AdScreen is a complete type, as the unique_ptr to it requires.
HouseAds::HouseAds() = default;
HouseAds::~HouseAds() = default;

void HouseAds::Initialize(const Setup& chosen, Action onInitialized) {
    setup = chosen;
    if (!isSilent) Invoke(onInitialized);
}

// The last part of the culture is taken as the country: "de-AT" gives "AT", while a bare "de"
// falls back to "US".
std::string HouseAds::CountryCode() const {
    const std::vector<std::string> parts = Split(Device::Instance->facts.culture, '-');
    return parts.size() > 1 ? parts.back() : "US";
}

bool HouseAds::IsGdprRegion() const { return std::ranges::count(Split(kGdprCountries, ' '), CountryCode()) > 0; }

void HouseAds::ShowConsentFlow(std::function<void(const std::string&)> onComplete) {
    const auto toggle = [this] {
        // Takes effect at each press, not at closing; the next Fetch sends the new choice.
        setup.hasUserConsent = !setup.hasUserConsent;
        Screen().SetButtonText(ConsentText());
    };
    Screen().Show({.title = "Ad preferences",
                   .text = "Choose whether advertisements may be picked by your interests.",
                   .buttonText = ConsentText(),
                   .onButton = toggle,
                   .onClosed = [onComplete] { onComplete(""); }});
}

void HouseAds::ShowMediationDebugger() {
    const auto state = [](const AdUnit& unit) { return unit.IsReady() ? "loaded" : "not loaded"; };
    Screen().Show({.title = "Mediation debugger",
                   .text = fmt::format("{0}: {1}\n{2}: {3}\n{4}", setup.interstitialUnitId, state(interstitial),
                                       setup.rewardedUnitId, state(rewarded), ConsentText())});
}

// The screen is made at first use and then kept, so open state and contents are common to all
// callers.
AdScreen& HouseAds::Screen() {
    if (!screen) screen = std::make_unique<AdScreen>();
    return *screen;
}

std::string HouseAds::ConsentText() const { return setup.hasUserConsent ? "Personalised: on" : "Personalised: off"; }

}  // namespace lumarix
