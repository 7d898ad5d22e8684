/*
 * Loads the configuration and event data, and does the work tied to the application's life:
 * periodic jobs, pause and return, quitting, and links from outside. The constructor sets up the
 * timers and subscribes to the device's signals; the handlers save play time, catch up with
 * notifications or open a link. Play time is kept in two parts, the saved total and the seconds on
 * timerFromStart since it was last reset or started, and GetEngagementTime adds them.
 */
#include "core/flow/GameConfig.h"

#include <utility>

#include "core/flow/GameManager.h"
#include "core/flow/SavesController.h"
#include "core/flow/SupportDiagnostics.h"
#include "core/model/SPlayerPrefs.h"
#include "core/model/Saturating.h"
#include "core/model/StoredDate.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "events/calendar/CalendarEventsData.h"
#include "events/categories/EventsData.h"
#include "platform/Device.h"
#include "services/cloud/FirebaseRemoteConfigPlugin.h"
#include "services/marketing/TenjinPlugin.h"
#include "services/messaging/FirebaseMessagingPlugin.h"
#include "shell/main/MainView.h"
#include "shell/notifications/NotificationPopupView.h"
#include "shell/notifications/NotificationsManager.h"
#include "shell/views/ViewsManager.h"

namespace lumarix {
namespace {

constexpr double kReleaseAssetsPeriod = 600;
constexpr double kDailyHintsPeriod = 900;
constexpr double kBadgePeriod = 10;

// GameManager is created after GameConfig, so this is for timers and signals and must not be
// called from the constructor.
bool IsGameLoaded() { return GameManager::Instance->isAllLoaded; }

void ReleaseUnusedAssets() {
    Resources::ReleaseUnused();
    Log::Info("UnloadUnusedAssets");
}

/// For the player whose session runs past midnight.
void GrantDailyHints() {
    if (!IsGameLoaded()) return;
    GameManager::Instance->TryToAddPremiumHints();
    // The callback is taken out before it runs, so it is called once for each registration and may
    // register another from inside.
    Invoke(std::exchange(GameManager::Instance->OnAddedPremiumHints, {}));
}

void AnimateCategoriesBadge() {
    if (!IsGameLoaded()) return;
    MainView& mainView = *Views().mainView;
    // The badge is on the main view, so it moves only while the map tab is the current one and the
    // view takes input.
    if (mainView.currentActiveTab == MainViewTab::Map && mainView.IsActiveInput())
        mainView.NotificationIconAnimationActionTrigger();
}

/// While the game was away, the player may have allowed notifications in the system's settings, or tapped one.
void CatchUpWithNotifications() {
    NotificationsManager& notifications = *NotificationsManager::Instance;
    // The player is back, so the reminder meant for their absence is withdrawn.
    notifications.TryToRemoveScheduledNotificationByType(LocalNotificationType::CloseTheApp);
    if (notifications.IsNotificationsHasPermission()) {
        if (Views().notificationPopupView->IsActive()) Views().notificationPopupView->OnExitButtonClick();
        if (Views().mainView->currentActiveTab == MainViewTab::CalendarEvents)
            Views().mainView->UpdateCalendarEventTab();
    }
    // A tapped notification may have come from the messaging service or from the game itself, so
    // both are asked.
    FirebaseMessagingPlugin::Instance->GetFirebaseNotificationIntentData();
    notifications.GetLocalNotificationIntentDataAndroid();
}

}  // namespace

GameConfig::GameConfig()
    : Config(lumarix::Config::Load()),
      EventsData(std::make_unique<lumarix::EventsData>(lumarix::EventsData::Load())),
      CalendarEventsData(std::make_unique<lumarix::CalendarEventsData>(lumarix::CalendarEventsData::Load())),
      CurrentCalendarEventData(std::make_unique<lumarix::CurrentCalendarEventData>()) {
    SetOrvellLogFilter();
    timerFromStart.Start();
    Every(kReleaseAssetsPeriod, ReleaseUnusedAssets);
    Every(kDailyHintsPeriod, GrantDailyHints);
    Every(kBadgePeriod, AnimateCategoriesBadge);

    Device& device = *Device::Instance;
    device.PauseChanged.Subscribe(*this, [this](bool isPaused) { OnApplicationPause(isPaused); });
    device.Quitting.Subscribe(*this, [this] { SaveEngagementTime(); });
    device.LinkReceived.Subscribe(*this, [this](const std::string& url) { OnDeepLinkActivated(url); });
    // Put off until construction is over: the services declared after this one, GameManager among
    // them, do not exist yet.
    if (!device.facts.launchUrl.empty()) After(0, [this] { OnDeepLinkActivated(Device::Instance->facts.launchUrl); });
}

// Defined here, where the types held by the unique_ptr members are complete, as their deletion
// requires.
GameConfig::~GameConfig() = default;

void GameConfig::OnApplicationPause(bool isPaused) {
    Log::Info("OnApplicationPause: {0}", isPaused);
    if (isPaused) {
        std::string& lastActiveDate = SavesController::playerSavesData.LastActiveDate;
        // Set before SaveEngagementTime, whose save and flush then carry the date as well.
        lastActiveDate = StoredDate::Utc(Clock::Now());
        SaveEngagementTime();
        Log::Info("LastActiveDate: {0}", StoredDate::ToLocalText(lastActiveDate));
    } else {
        // The pause reset the timer, so counting begins anew. This comes before the check for
        // loading, so that a return during loading is counted too.
        timerFromStart.Start();
        if (!IsGameLoaded()) return;
        CatchUpWithNotifications();
        TenjinPlugin::Instance->Init();  // the attribution service counts a session at each return
    }
}

// Both the link the game was launched with and those that arrive while it runs come through here.
void GameConfig::OnDeepLinkActivated(const std::string& url) {
    lastDeeplinkURL = url;
    Log::Info("DeepLink url: {0}", url);
    rewardLinks.Open(url);
}

int GameConfig::GetEngagementTime() const {
    // Whole seconds only: a total of 100 with 25.4 on the timer gives 125. The tolerance keeps a
    // reading a hair below a full second from losing it, and the saturating sum stops at the limit
    // of int rather than overflow.
    return SaturatingAdd(SavesController::playerSavesData.EngagementTime,
                         static_cast<int>(timerFromStart.Seconds() + kTimeTolerance));
}

void GameConfig::SaveEngagementTime() {
    int& total = SavesController::playerSavesData.EngagementTime;
    // The timer is read into the total first and reset right after; without the reset the same
    // seconds would be added again at the next save.
    total = GetEngagementTime();
    timerFromStart.Reset();
    SavesController::SavePlayerData(true);
    SavesController::FlushSaves();  // no frame may follow a quit or a pause
    Log::Info("Engagement Time: {0} sec", total);
}

void GameConfig::AddSessionRevenue(double revenue) {
    SavesController::playerSavesData.UserValue += revenue;
    SavesController::SavePlayerData(false);
}

std::string GameConfig::GetAndroidAdvertiserId() {
    AdvertiserId = Device::Instance->facts.advertisingId;
    Log::Info("AdvertiserId: {0}", AdvertiserId);
    return AdvertiserId;
}

void GameConfig::OpenNotificationSettings() { Device::Instance->OpenNotificationSettings(); }

bool GameConfig::IsNoAnyAdsForUsersWhoMadeAnyPurchase() const {
    // Only this value turns the flag on; any other, zero and one included, counts as off.
    constexpr int kFlagIsOn = 2;
    return FirebaseRemoteConfigPlugin::Instance->GetNoAnyAdsForUsersWhoMadeAnyPurchase() == kFlagIsOn;
}

std::string GameConfig::GetEncryptedExtraInfo() const {
    try {
        return SPlayerPrefs::Encrypt(SupportDiagnostics());
    } catch (const std::exception& error) {
        // A failure is logged and gives an empty string, so callers get no exception derived from
        // std::exception but must expect empty text.
        Log::Error("{0}", error.what());
        return {};
    }
}

}  // namespace lumarix
