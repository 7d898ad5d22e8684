#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/Owner.h"
#include "platform/Ads.h"

namespace lumarix {

class AdScreen;

/// Stands in for a mediation service: it loads the cloud's house advertisement and shows it on `AdScreen`.
class HouseAds final : public Ads {
public:
    class HouseUnit final : public AdUnit, Owner {
    public:
        HouseUnit(HouseAds& service, AdFormat format) : service(service), format(format) {}

        void Load() override { loading.Start(Fetch()); }
        bool IsReady() const override { return loaded.has_value(); }
        void Show() override;

        std::optional<AdInfo> loaded;
        // The ways in which a real service lets a game down.
        bool failsToLoad = false;
        bool failsToShow = false;

    private:
        Routine Fetch();

        HouseAds& service;
        const AdFormat format;
        RoutineHandle loading{Segment::Realtime};
    };

    HouseAds();
    ~HouseAds() override;

    void Initialize(const Setup& chosen, Action onInitialized) override;
    void SetUserId(const std::string& id) override { userId = id; }
    AdUnit& Unit(AdFormat format) override { return format == AdFormat::Rewarded ? rewarded : interstitial; }

    std::string CountryCode() const override;
    bool IsGdprRegion() const override;
    void ShowConsentFlow(std::function<void(const std::string&)> onComplete) override;
    void ShowMediationDebugger() override;

    HouseUnit interstitial{*this, AdFormat::Interstitial};
    HouseUnit rewarded{*this, AdFormat::Rewarded};
    /// As a service that never comes up: it does not report that it is ready.
    bool isSilent = false;

private:
    AdScreen& Screen();
    std::string ConsentText() const;

    Setup setup;
    std::string userId;
    std::unique_ptr<AdScreen> screen;
};

}  // namespace lumarix
