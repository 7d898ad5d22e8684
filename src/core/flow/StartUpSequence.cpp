/*
 * Takes the game from a launch or a restart to a playable state behind the loading screen. Start
 * and Restart prepare the player's data and then run the same routine: it builds the views while
 * the services start, assembles the game, raises isAllLoaded and closes the loading screen. That
 * flag is the signal for code elsewhere, such as a waiting reward link, that views and player data
 * can be used. Start expects the player record to be loaded already, while Restart loads it again
 * itself.
 */
#include "core/flow/StartUpSequence.h"

#include <utility>

#include "core/flow/FirstScreen.h"
#include "core/flow/GameConfig.h"
#include "core/flow/GameManager.h"
#include "core/flow/Progression.h"
#include "core/flow/SavesController.h"
#include "core/model/Saturating.h"
#include "core/model/StoredDate.h"
#include "devtools/TestModeView.h"
#include "engine/Clock.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "events/calendar/CalendarEventsController.h"
#include "events/notices/AppUpdatesView.h"
#include "events/wheel/SpinWheelView.h"
#include "services/ads/ApplovinMAXPlugin.h"
#include "services/cloud/FirebasePlugin.h"
#include "services/cloud/FirebaseRemoteConfigPlugin.h"
#include "services/connectivity/InternetConnectionManager.h"
#include "services/content/CloudflarePlugin.h"
#include "services/marketing/TenjinPlugin.h"
#include "services/marketing/TiktokPlugin.h"
#include "services/messaging/FirebaseMessagingPlugin.h"
#include "shell/loading/LoadingView.h"
#include "shell/localization/LocalizationController.h"
#include "shell/notifications/NotificationsManager.h"
#include "shell/popups/PrivacyPolicyAgreeingView.h"
#include "shell/views/ViewsManager.h"

namespace lumarix {
namespace {

constexpr double kPopupFadeSeconds = 0.4;
constexpr double kSecondsToWaitForAService = 10;

/// False when the player already has one.
bool GiveUserId() {
    std::string& userId = SavesController::playerSavesData.UserId;
    if (!userId.empty()) return false;
    userId = Random::Guid();
    SavesController::SavePlayerData(false);
    return true;
}

/// The game can be played without any of its services, so none may hold the loading screen for ever.
Routine WaitForService(std::string_view name, const bool* isInitialized) {
    const bool isReady = co_await Within(kSecondsToWaitForAService, [isInitialized] { return *isInitialized; });
    if (!isReady) Log::Error("{0} did not report ready. Starting without it.", name);
}

// The services start one after another, so three silent ones cost up to 30 seconds in all. A
// restart does not initialise advertising and notifications again; it hands advertising the user
// id, which may be new.
Routine StartServices(bool isRestart) {
    ApplovinMAXPlugin& ads = *ApplovinMAXPlugin::Instance;
    if (isRestart) {
        ads.SetUserId(SavesController::playerSavesData.UserId);
    } else {
        NotificationsManager::Instance->Init();
        ads.Init();
    }
    co_await WaitForService("The advertising service", &ads.IsInitialized);

    FirebasePlugin::Instance->Init();
    co_await WaitForService("The cloud", &FirebasePlugin::Instance->IsInitialized);

    FirebaseMessagingPlugin::Instance->Init();
    TenjinPlugin::Instance->Init();
    co_await WaitForService("The attribution service", &TenjinPlugin::Instance->IsInitialized);

    co_await InternetConnectionManager::Instance->CheckInternetConnection(true);
    ads.LoadFirstInterstitialAndRewardedAds();
}

void CheckAndLoadRemoteContent() {
    Log::Info("CheckAndLoadRemoteContent");
    if (!InternetConnectionManager::Instance->IsOnline) return;
    // Old content is deleted in the completion callback and not before, so it stays usable while
    // the download runs.
    CloudflarePlugin::Instance->DownloadRemoteContentFiles(false, [] {
        Log::Info("[R2] On Complete DownloadRemoteContentFiles");
        CloudflarePlugin::Instance->DeleteOldContent();
    });
}

// The skip after a long absence comes before the views are constructed, so they are built from the
// new level index. isAllLoaded is still false at that point, which keeps OnLevelPassed from
// refreshing views that are not ready.
void BuildGame() {
    GameManager& game = *GameManager::Instance;
    ViewsManager& views = Views();
    game.countOfAllStars = game.GetCountOfAllStars();
    views.SubscribeEvents();
    game.SetCurrents();
    Progression::TryToSkipLevelAfterSomeInactiveTime();
    CheckAndLoadRemoteContent();
    views.ConstructAllViews();
    CalendarEventsController::Instance->Init();

    // A developer's play would spoil the statistics, so a test device starts with analytics switched off.
    GameConfig::Instance->GetAndroidAdvertiserId();
    // Any value other than 0 means the setting was already touched, and the button is then left
    // alone.
    if (game.IsTestDevice() && SavesController::playerSavesData.AnalyticsDebug == 0)
        views.testModeView->OnClickAnalyticsButton();
}

void TryToShowPrivacyPolicyAgreeingView() {
    const PlayerSavesData& saves = SavesController::playerSavesData;
    const int version = FirebaseRemoteConfigPlugin::Instance->GetPrivacyPolicyAndTermsOfUseVersion();
    // Any difference counts, not just a newer version: stored 2 against 3 shows the view, and so
    // does 3 against 2. One outdated document of the two is enough.
    if (saves.PrivacyPolicyVersion != version || saves.TermsOfUseVersion != version)
        Views().privacyPolicyAgreeingView->ShowView();
}

void TryToShowSpinWheelAtStart() {
    SpinWheelView& wheel = *Views().spinWheelView;
    if (wheel.IsAvailable() && !LocalizationController::Instance->IsFirstStart) wheel.ShowView();
}

void CheckAppVersion() {
    if (InternetConnectionManager::Instance->IsOnline &&
        GameConfig::AppBuildNumberPROD < FirebaseRemoteConfigPlugin::Instance->GetAppLastBuildNumber())
        Views().appUpdatesView->ShowView();
}

// Has to come after BuildGame, where the length of the absence is measured from the old date; an
// earlier call would make every absence look like none.
void NoteThePlayerIsBack() {
    PlayerSavesData& saves = SavesController::playerSavesData;
    saves.LastActiveDate = StoredDate::Utc(Clock::Now());
    Log::Info("InstallDate: {0}", StoredDate::ToLocalText(saves.InstallDate));
    Log::Info("LastActiveDate: {0}", StoredDate::ToLocalText(saves.LastActiveDate));
}

/// What happens once for each launch, and not again at a restart.
void WelcomePlayer() {
    GameManager& game = *GameManager::Instance;
    TiktokPlugin::Instance->Init();
    TiktokPlugin::Instance->StartTrack();
    TryToShowPrivacyPolicyAgreeingView();
    // Set before OpenFirstScreen is handed over, so the callback is in place by the time the first
    // screen opens.
    game.OnSpinWheelShownAtStart = TryToShowSpinWheelAtStart;
    game.TryToAddPremiumHints();
    if (SavesController::playerSavesData.CalendarEventActiveId > 0) {
        game.TryToRecoveryEnergy();
        game.isEnergyPopupShownOnLaunch = true;
    }
    game.TryToUpdateUserSaves(OpenFirstScreen, false);
    NoteThePlayerIsBack();

    CheckAppVersion();
}

Routine WaitForTheUpdatePrompt() {
    co_await Seconds(kPopupFadeSeconds);  // a prompt that is still fading in would pass for closed
    // Without a prompt this is true at once, and the launch loses no more than the fade time
    // above.
    co_await Until([] { return !Views().appUpdatesView->IsActive(); });
}

}  // namespace

void StartUpSequence::Start() {
    Views().loadingView->Construct();
    int& sessions = SavesController::playerSavesData.SessionCounter;
    // The counter stops at the largest int and does not wrap to a negative number.
    sessions = SaturatingAdd(sessions, 1);
    GiveUserId();
    handle.Start(StartUpLoadingRoutine(false));
}

void StartUpSequence::Restart(Action onCompleteAction) {
    // Lowered first, so that code waiting for the flag holds back until the game is built again.
    GameManager::Instance->isAllLoaded = false;
    FirebasePlugin::Instance->Reset();
    FirebaseRemoteConfigPlugin::Instance->Reset();
    TenjinPlugin::Instance->Reset();
    SavesController::Init();
    LocalizationController::Instance->Init();
    Views().loadingView->Construct();
    if (GiveUserId()) Log::Info("New UserId: {0}", SavesController::playerSavesData.UserId);

    // The callbacks gather in a list, so one that is added while a load is under way still runs
    // when that load finishes.
    if (onCompleteAction) completions.push_back(std::move(onCompleteAction));
    handle.Start(StartUpLoadingRoutine(true));
}

Routine StartUpSequence::StartUpLoadingRoutine(bool isRestart) {
    ViewsManager& views = Views();
    Stopwatch stopwatch;
    stopwatch.Start();
    views.loadingView->ShowView(LoadingViewType::SimpleWithAdviceBlock, false);
    co_await views.CreateServiceViewsRoutine();
    // The services' start is mostly waiting, for a second at least, with the loading screen's frames going on: the
    // other views are built meanwhile, in frames that are drawn anyway.
    const RoutineRun building = viewsHandle.Start(views.CreateViewsRoutine());
    views.testModeView->DOTestSchemeAction();
    views.testModeView->DOTestModeAction();

    co_await StartServices(isRestart);
    // The services may be ready before the views are, and BuildGame needs both.
    co_await building;
    BuildGame();
    // Raised before the welcome and the completions, so both run in a game that counts as loaded.
    GameManager::Instance->isAllLoaded = true;

    if (!isRestart) {
        WelcomePlayer();
        co_await WaitForTheUpdatePrompt();
    }
    // The list is emptied before the callbacks run. A callback that restarts the game adds to a
    // fresh list and does not disturb the one being walked.
    for (const Action& completion : std::exchange(completions, {})) completion();

    // The loading screen stays until whatever was opened beneath it has had time to fade in.
    co_await Seconds(kPopupFadeSeconds);
    views.loadingView->CloseView();
    Log::Info("Loaded in {0}", stopwatch.Seconds());
}

}  // namespace lumarix
