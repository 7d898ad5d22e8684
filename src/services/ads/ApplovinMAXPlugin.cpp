/*
 * Connects the advertising SDK to AdManager. Init starts the SDK, and its callback subscribes
 * listeners to the interstitial and the rewarded unit. From then on events drive the work: a
 * hidden advertisement or a failed showing asks AdManager for the next load, a failed load is
 * retried later, and the outcome of a showing runs an action that AdManager holds. Revenue reports
 * of both units meet in OnAdRevenuePaid, where one shared gate drops repeats before the amount
 * goes to Firebase, Tenjin and the session total.
 */
#include "services/ads/ApplovinMAXPlugin.h"

#include <utility>

#include "core/flow/GameConfig.h"
#include "core/flow/SavesController.h"
#include "engine/EnumNames.h"
#include "engine/Log.h"
#include "platform/Settings.h"
#include "services/ads/AdManager.h"
#include "services/ads/AdsLoadingView.h"
#include "services/analytics/FirebaseAnalyticsPlugin.h"
#include "services/marketing/TenjinPlugin.h"
#include "shell/notifications/NotificationsManager.h"
#include "shell/views/ViewsManager.h"

namespace lumarix {
namespace {

constexpr int kRetryStepSeconds = 10;
constexpr int kLongestRetrySeconds = 60;
constexpr double kSecondsBeforeTheSoundIsBack = 1;  // an advertisement's player lets go of the sound after it hides

void LogImpression(const AdInfo& info) {
    const Parameters parameters = {{"ad_platform", "ApplovinMax"},
                                   {"ad_source", info.networkName},
                                   {"ad_unit_name", info.adUnitId},
                                   {"ad_format", info.adFormat},
                                   {"currency", "USD"},
                                   {"value", info.revenue}};
    FirebaseAnalyticsPlugin::Instance->LogAnalyticsEvent("ad_impression", parameters);
}

// The type of the reward comes from the loading view, which stored it in ShowView; the label and
// the amount from the SDK reach only the log.
void PayReward(const std::string& label, int amount) {
    Log::Info("Rewarded user: {0} {1}", amount, label);
    Invoke(AdManager::Instance->OnRewardAction);
    FirebaseAnalyticsPlugin::Instance->LogEventRewardedAdCompleted(NameOf(Views().adsLoadingView->currentRewardType));
}

}  // namespace

ApplovinMAXPlugin::ApplovinMAXPlugin()
    : ADUnitId_MAX_INTERSTITIAL(Settings::Text("ads.interstitialUnit")),
      ADUnitId_MAX_REWARD(Settings::Text("ads.rewardedUnit")) {}

void ApplovinMAXPlugin::Init() {
    if (IsInitialized) return;
    SetUserId(SavesController::playerSavesData.UserId);
    const Ads::Setup setup = {.sdkKey = Settings::Text("ads.sdkKey"),
                              .interstitialUnitId = ADUnitId_MAX_INTERSTITIAL,
                              .rewardedUnitId = ADUnitId_MAX_REWARD,
                              .hasUserConsent = true,
                              .doNotSell = false};
    Ads::Instance->Initialize(setup, Guarded([this] { OnSdkInitialized(); }));
}

void ApplovinMAXPlugin::OnSdkInitialized() {
    // IsInitialized is set here and not in Init, so two early calls of Init can both get past its
    // guard. The exchange lets only the first callback through; a second set of listeners would
    // run each reward action twice.
    if (std::exchange(IsInitialized, true)) return;
    Log::Info("ApplovinMaxSdk initialized successfully");
    ListenToInterstitial();
    ListenToRewarded();
}

void ApplovinMAXPlugin::SetUserId(const std::string& userId) const {
    Ads::Instance->SetUserId(userId);
    Log::Info("Applovin SetUserId: {0}", userId);
}

void ApplovinMAXPlugin::LoadFirstInterstitialAndRewardedAds() const {
    // Until OnSdkInitialized has run, no listener here would retry a failed load.
    if (!IsInitialized) return;
    AdManager::Instance->LoadInterstitial();
    AdManager::Instance->LoadRewarded();
}

// False can also mean that the SDK is not ready yet, so the answer counts only after
// initialization.
bool ApplovinMAXPlugin::IsGDPR() const { return IsInitialized && Ads::Instance->IsGdprRegion(); }

void ApplovinMAXPlugin::LoadAndShowCmpFlow() const {
    Ads::Instance->ShowConsentFlow([](const std::string& error) {
        // An empty error text means success.
        if (!error.empty()) return Log::Error("{0}", error);
        Log::Info("The CMP alert was shown successfully.");
    });
}

void ApplovinMAXPlugin::ShowMediationDebugger() const { Ads::Instance->ShowMediationDebugger(); }

void ApplovinMAXPlugin::ListenToInterstitial() {
    AdUnit& unit = Ads::Instance->Unit(AdFormat::Interstitial);
    const std::string& id = ADUnitId_MAX_INTERSTITIAL;
    const auto load = [] { AdManager::Instance->LoadInterstitial(); };
    unit.Loaded.Subscribe(*this, [this, id] {
        Log::Info("Applovin Interstitial is available with {0}", id);
        // A success puts the wait back, so the next failure starts again at 10 seconds.
        retryDelayInterstitial = 0;
    });
    unit.LoadFailed.Subscribe(*this, [this, id, load] {
        Log::Warning("OnInterstitialLoadFailedEvent ID: {0}", id);
        RetryLater(retryDelayInterstitial, load);
    });
    unit.Displayed.Subscribe(*this, [id] { Log::Info("OnInterstitialDisplayedEvent_AdsPopup with {0}", id); });
    unit.Clicked.Subscribe(*this, [id] { Log::Info("OnInterstitialClickedEvent_AdsPopup with {0}", id); });
    // This unit has no reward listener, so its closing counts as the success and runs
    // OnRewardAction. The next load is requested before that action runs.
    unit.Hidden.Subscribe(*this, [this, load] {
        load();
        After(kSecondsBeforeTheSoundIsBack, GameConfig::SetAudioSession);
        Invoke(AdManager::Instance->OnRewardAction);
    });
    unit.DisplayFailed.Subscribe(*this, [id, load](const std::string& error) {
        Log::Info("OnInterstitialAdFailedToDisplayEvent_AdsPopup Ad failed to display! AdUnitId: {0}, Error: {1}", id,
                  error);
        load();
        Invoke(AdManager::Instance->OnFailedAction);
    });
    unit.RevenuePaid.Subscribe(*this, [this](const AdInfo& info) {
        Log::Info("Interstitial revenue paid");
        OnAdRevenuePaid("OnInterstitialRevenuePaidEvent", info);
    });
}

void ApplovinMAXPlugin::ListenToRewarded() {
    AdUnit& unit = Ads::Instance->Unit(AdFormat::Rewarded);
    const std::string& id = ADUnitId_MAX_REWARD;
    const auto load = [] { AdManager::Instance->LoadRewarded(); };
    unit.Loaded.Subscribe(*this, [id] { Log::Info("Applovin RewardedVideo is available with {0}", id); });
    unit.LoadFailed.Subscribe(*this, [this, id, load] {
        Log::Warning("OnRewardedAdLoadFailedEvent ID: {0}", id);
        RetryLater(retryDelayRewarded, load);
    });
    unit.Displayed.Subscribe(*this, [id] { Log::Info("OnRewardedAdDisplayedEvent_AdsPopup with {0}", id); });
    unit.Clicked.Subscribe(*this, [id] { Log::Info("OnRewardedAdClickedEvent_AdsPopup with {0}", id); });
    // Only the next load and the sound are handled here. The reward comes through RewardReceived,
    // so closing alone runs neither action.
    unit.Hidden.Subscribe(*this, [this, load] {
        load();
        After(kSecondsBeforeTheSoundIsBack, GameConfig::SetAudioSession);
    });
    unit.DisplayFailed.Subscribe(*this, [id, load](const std::string& error) {
        load();
        Log::Warning("OnRewardedAdFailedToDisplayEvent_AdsPopup Ad failed to display! AdUnitId: {0}, Error: {1}", id,
                     error);
        Invoke(AdManager::Instance->OnFailedAction);
    });
    unit.RewardReceived.Subscribe(*this, PayReward);
    unit.RevenuePaid.Subscribe(*this, [this](const AdInfo& info) {
        Log::Info("Rewarded ad revenue paid");
        OnAdRevenuePaid("OnRewardedAdRevenuePaidEvent", info);
    });
}

// The delay is taken by reference, so it grows from one failure to the next: starting at 0, the
// waits are 10, 20, 30, 40, 50 and 60 seconds and then stay at 60. Each unit passes its own field,
// so failures of one do not slow the other.
void ApplovinMAXPlugin::RetryLater(int& retryDelay, Action load) {
    retryDelay = std::min(retryDelay + kRetryStepSeconds, kLongestRetrySeconds);
    After(retryDelay, std::move(load));
}

void ApplovinMAXPlugin::OnAdRevenuePaid(std::string_view eventName, const AdInfo& info) {
    // Players often put the phone down during an advertisement. Coming back cancels the reminder.
    NotificationsManager::Instance->SendNotificationOnce(LocalNotificationType::CloseTheApp);
    // Stored before the duplicate check, so a repeated report also updates these four fields.
    lastShownAdType = info.adFormat;
    lastShownAdNetwork = info.networkName;
    lastShownAdUnitId = info.adUnitId;
    lastShownAdCreativeId = info.creativeId;

    // With a report booked at 10 s, one at 12 s is still a duplicate, since the limit itself
    // counts, and one at 12.1 s passes. The gate does not tell the two units apart.
    if (revenueGate.IsDuplicate(Clock::Now())) {
        Log::Warning("{0} Duplicate", eventName);
        return Log::Reported(fmt::format("Try to log {0} duplicate", eventName));
    }
    LogImpression(info);
    TenjinPlugin::Instance->LogEventCustomAdRevenue(info.revenue);
    GameConfig::Instance->AddSessionRevenue(info.revenue);
    // Moved only by a booked report. After a booking at 10 s and a duplicate at 11.5 s, a report
    // at 12.5 s passes, because the quiet time still runs from 10 s.
    revenueGate.lastTimeOnAdRevenuePaidEventLogged = Clock::Now();
    Log::Warning("Applovin {0} logged: {1}", eventName, info.revenue);
}

}  // namespace lumarix
