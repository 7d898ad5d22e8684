#pragma once

#include <functional>
#include <string>

#include "engine/Event.h"
#include "engine/Singleton.h"

namespace lumarix {

enum class AdFormat { Interstitial, Rewarded };

/// One showing of an advertisement, and what it earned.
struct AdInfo {
    std::string adUnitId;
    std::string adFormat;
    std::string networkName;
    std::string placement;
    std::string networkPlacement;
    std::string creativeId;
    std::string revenuePrecision;
    double revenue = 0;  ///< US dollars.
};

/// One place for advertisements of one format. It holds at most one, loaded ahead of its showing.
class AdUnit {
public:
    virtual ~AdUnit() = default;

    virtual void Load() = 0;
    virtual bool IsReady() const = 0;
    virtual void Show() = 0;

    Event<> Loaded;
    Event<> LoadFailed;
    Event<> Displayed;
    Event<const std::string&> DisplayFailed;
    Event<> Clicked;
    Event<> Hidden;
    /// The label and the amount. It may come before or after `Hidden`, and not at all when the player leaves early.
    Event<const std::string&, int> RewardReceived;
    Event<const AdInfo&> RevenuePaid;
};

/// The advertising mediation service.
class Ads : public Singleton<Ads> {
public:
    struct Setup {
        std::string sdkKey;
        std::string interstitialUnitId;
        std::string rewardedUnitId;
        bool hasUserConsent = false;
        bool doNotSell = true;
    };

    virtual ~Ads() = default;

    virtual void Initialize(const Setup& setup, Action onInitialized) = 0;
    virtual void SetUserId(const std::string& userId) = 0;
    virtual AdUnit& Unit(AdFormat format) = 0;

    virtual std::string CountryCode() const = 0;
    virtual bool IsGdprRegion() const = 0;
    /// The error is empty when the flow was shown.
    virtual void ShowConsentFlow(std::function<void(const std::string& error)> onComplete) = 0;
    virtual void ShowMediationDebugger() = 0;
};

}  // namespace lumarix
