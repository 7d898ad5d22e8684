#pragma once

#include <memory>
#include <string>

#include "core/flow/RewardLinks.h"
#include "core/model/Config.h"
#include "engine/Clock.h"
#include "engine/Owner.h"
#include "engine/Singleton.h"

namespace lumarix {

class FPSDisplay;
struct CalendarEventsData;
struct CalendarEventsRewardsData;
struct CurrentCalendarEventData;
struct EventsData;

/// Design data that is read from its files when it is first asked for, which lets the start draw its loading screen
/// sooner. Its type's header is needed only where it is asked for.
template <class Data>
class ReadOnFirstUse {
public:
    const Data* operator->() const { return &Get(); }

private:
    const Data& Get() const {
        if (!data) data = std::make_unique<const Data>(Data::Load());
        return *data;
    }

    mutable std::unique_ptr<const Data> data;
};

/// The host of the application: it holds the design data, runs the periodic jobs, and answers the device when the
/// game is paused, resumed, quit or handed a link.
class GameConfig : public Singleton<GameConfig>, Owner {
public:
    static constexpr int AppBuildNumberPROD = 362;

    GameConfig();
    ~GameConfig();

    /// The seconds the player has spent in the game, up to this moment.
    int GetEngagementTime() const;
    void SaveEngagementTime();
    void AddSessionRevenue(double revenue);
    std::string GetAndroidAdvertiserId();
    void OpenNotificationSettings();
    /// Gives the sound back to the game after an advertisement. Nothing to do here: the game's mixer never lets go
    /// of the sound device.
    static void SetAudioSession() {}
    /// Lets every kind of message through to the log, and switches it on. The game's log has neither a filter nor
    /// a switch: every message passes already.
    static void SetOrvellLogFilter() {}
    /// While true, every offer of an advertisement is hidden.
    bool IsNoAnyAdsForUsersWhoMadeAnyPurchase() const;
    /// What support needs to know about this player and device, enciphered; empty when it cannot be told.
    std::string GetEncryptedExtraInfo() const;

    const lumarix::Config Config;
    const std::unique_ptr<const lumarix::EventsData> EventsData;
    const std::unique_ptr<const lumarix::CalendarEventsData> CalendarEventsData;
    /// Only the rewards screens and the event tabs need it.
    const ReadOnFirstUse<lumarix::CalendarEventsRewardsData> CalendarEventsRewardsData;
    const std::unique_ptr<lumarix::CurrentCalendarEventData> CurrentCalendarEventData;
    FPSDisplay* FpsDisplay = nullptr;

    std::string AdvertiserId;
    std::string lastDeeplinkURL;
    Stopwatch timerFromStart;  ///< The time in the app that the record does not count yet.

private:
    void OnApplicationPause(bool isPaused);
    void OnDeepLinkActivated(const std::string& url);

    RewardLinks rewardLinks;
};

}  // namespace lumarix
