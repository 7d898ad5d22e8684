/*
 * Keeps the state of the running game in one place and passes most requests on to the modules
 * beside it. Construction loads the player record, then the languages, and puts the start-up off
 * to a later turn. SetCurrents refreshes the remote schedules and then builds the level list from
 * the remote scheme and the player's cards. The getters for stars, hearts, hints and energy work
 * out their answers from the same shared record and the design data in GameConfig, so a change to
 * the record shows in the next call.
 */
#include "core/flow/GameManager.h"

#include <algorithm>

#include "core/flow/CampaignLevels.h"
#include "core/flow/EnergyRecovery.h"
#include "core/flow/GameConfig.h"
#include "core/flow/LevelAnalytics.h"
#include "core/flow/LevelFiles.h"
#include "core/flow/LevelLoader.h"
#include "core/flow/Progression.h"
#include "core/flow/SavesController.h"
#include "core/flow/SideLevels.h"
#include "core/flow/StartUpSequence.h"
#include "core/model/EnergyRules.h"
#include "core/model/LevelDifficulty.h"
#include "core/model/LevelsScheme.h"
#include "core/model/LevelsSchemeHelpers.h"
#include "core/model/ListExtensions.h"
#include "core/model/Saturating.h"
#include "core/model/Stars.h"
#include "core/model/StoredDate.h"
#include "core/model/UniqueLevelCycle.h"
#include "engine/Clock.h"
#include "engine/Log.h"
#include "events/calendar/CalendarEventsController.h"
#include "events/notices/DailyBonusView.h"
#include "services/accounts/FirebaseAuthenticationPlugin.h"
#include "services/analytics/FirebaseAnalyticsPlugin.h"
#include "services/cloud/FirebasePlugin.h"
#include "services/cloud/FirebaseRemoteConfigPlugin.h"
#include "services/content/FirebaseStoragePlugin.h"
#include "shell/localization/LocalizationController.h"
#include "shell/views/ViewsManager.h"

namespace lumarix {
namespace {

// Goes through the GameConfig singleton, which must therefore exist before the first call.
const Config& Tuning() { return GameConfig::Instance->Config; }

// Hands out the live record, not a copy: a write through it is seen at once by other readers. The
// functions here that set a field directly follow it with SavePlayerData.
PlayerSavesData& Saves() { return SavesController::playerSavesData; }

// Chooses by who owns the progress. With a provider account the storage plugin receives the
// completion. Without one, a record that still says it is connected to Google, Facebook or Apple
// is wiped and the game restarts. A player who never registered has nothing to synchronise, so the
// completion runs directly, unless it is empty.
void SynchroniseAfterReload(const Action& onCompleteAction, bool isForceUpdateFromCloud) {
    const PlayerSavesData& saves = Saves();
    if (FirebasePlugin::Instance->GetFirebaseAuth().HasProviderAccount()) {
        FirebaseAuthenticationPlugin::Instance->UpdateRegistrationData();
        FirebaseStoragePlugin::Instance->GetAndUploadUsersSavesIfNeeded(onCompleteAction, isForceUpdateFromCloud);
    } else if (saves.RegistrationIsGoogleConnected || saves.RegistrationIsFacebookConnected ||
               saves.RegistrationIsAppleConnected) {
        // The progress belongs to an account that has left this device.
        GameManager::Instance->ResetUserSaves(onCompleteAction);
    } else if (onCompleteAction) {
        onCompleteAction();
    }
}

}  // namespace

GameManager::GameManager() : startUp(std::make_unique<StartUpSequence>()), energy(std::make_unique<EnergyRecovery>()) {
    SavesController::Init();
    LocalizationController::Instance->Init();
    // Deferred so that the constructor has returned before the start-up begins. The lambda holds a
    // bare pointer to this object and must not run after it is gone.
    After(0, [this] { startUp->Start(); });
}

// Defined here because the header only forward-declares StartUpSequence and EnergyRecovery, and
// unique_ptr needs the complete types to delete them.
GameManager::~GameManager() = default;

void GameManager::RestartApp(Action onCompleteAction) { startUp->Restart(std::move(onCompleteAction)); }

// The record is deleted before the restart, so the new start does not begin from the old progress.
void GameManager::ResetUserSaves(Action onCompleteAction) {
    SavesController::DeletePlayerData();
    RestartApp(std::move(onCompleteAction));
}

void GameManager::TryToUpdateUserSaves(Action onCompleteAction, bool isForceUpdateFromCloud) {
    Log::Info("TryToUpdateUserSaves");
    // Both callbacks of ReloadUser get this same action, so either outcome leads to the same
    // decision. It captures copies, because it may run after this call has returned.
    const Action synchronise = [=] { SynchroniseAfterReload(onCompleteAction, isForceUpdateFromCloud); };
    FirebaseAuthenticationPlugin::Instance->ReloadUser(synchronise, synchronise);
}

// Difficulty lookups combine the mapping read in the first step with the level list built in the
// second, so refreshing only one of them would mix old data with new.
void GameManager::SetCurrents() {
    ReadSchedules();
    BuildLevelList();
}

void GameManager::ReadSchedules() {
    FirebaseRemoteConfigPlugin& remote = *FirebaseRemoteConfigPlugin::Instance;
    CurrentRemoteContentMap = remote.GetRemoteContentMap();
    CurrentCategoriesListInfo = remote.GetCategoriesListInfo();
    CurrentAdScheme = remote.GetAdScheme();
    CurrentCalendarEventsInfo = remote.GetCalendarEventsInfo();
    // The id is replaced only when an event is found. It starts at 0.
    if (const CalendarEventsInfoItem* next = CurrentCalendarEventsInfo.FindNextEvent(Clock::LocalNow())) {
        nextCalendarEventId = next->Id;
        Log::Info("NextCalendarEventId: {0}", nextCalendarEventId);
    }
    CurrentTasksDifficultyMapping = remote.GetTasksDifficultyMapping();
}

void GameManager::BuildLevelList() {
    const LocalizationController& localization = *LocalizationController::Instance;
    auto [version, taskNames] = FirebaseRemoteConfigPlugin::Instance->GetLevelsScheme(
        localization.CurrentLocalizationType, localization.CurrentCountryCode);
    CurrentLevelsSchemeVersion = version;
    // Filled once and then kept: if the first start got scheme A and a later one gets B, this
    // field stays at A while CurrentLevelsSchemeVersion moves on to B.
    if (Saves().LevelsSchemeVersionAtFirstStart.empty()) {
        Saves().LevelsSchemeVersionAtFirstStart = version;
        SavesController::SavePlayerData(false);
    }
    FirebaseAnalyticsPlugin::Instance->UpdateCurrentUserProperties();

    // The names move into the member first, and the conversion below reads them from there, since
    // taskNames must not be relied on after the move.
    CurrentTaskNameArray = std::move(taskNames);
    auto [taskInfos, currentIndex] = LevelsSchemeHelpers::ConvertToTaskInfoArray(CurrentTaskNameArray, Saves().Cards);
    // Logged before the list is moved away on the next line. The check is needed because back() on
    // an empty vector is undefined.
    if (!taskInfos.empty()) Log::Info("{0} lastPassedLevelIndex: {1}", taskInfos.back().TaskName, currentIndex);
    CurrentTaskInfos = std::move(taskInfos);
    CurrentLevelIndex = currentIndex;
}

// A device whose advertiser id is not known is never a test device, even if the remote list holds
// an empty entry.
bool GameManager::IsTestDevice() const {
    const std::string& id = GameConfig::Instance->AdvertiserId;
    return !id.empty() && ListExtensions::EqualsAny(FirebaseRemoteConfigPlugin::Instance->GetTestDevices(), id);
}

void GameManager::OnLevelButtonClick(int id, bool isBlocked) { CampaignLevels::OnLevelButtonClick(id, isBlocked); }

void GameManager::StartLevel(int levelIndex, bool withoutProgress) {
    CampaignLevels::StartLevel(levelIndex, withoutProgress);
}

void GameManager::StartEventLevel(int eventIndex, LocalizationType localizationType, int eventLevelIndex) {
    SideLevels::StartEventLevel(eventIndex, localizationType, eventLevelIndex);
}

void GameManager::OnCalendarEventLevelButtonClick(int id, bool isBlocked) {
    SideLevels::OnCalendarEventLevelButtonClick(id, isBlocked);
}

void GameManager::StartCalendarEventLevel(int levelIndex) { SideLevels::StartCalendarEventLevel(levelIndex); }

void GameManager::StartUniqueLevel() { SideLevels::StartUniqueLevel(); }

void GameManager::StopLoadingLevel() { LevelLoader::Stop(); }

int GameManager::GetCorrectUniqueTaskId() const { return NextUniqueTaskId(Tuning().uniqueTaskIds, Saves()); }

std::optional<Task> GameManager::GetTaskFromExtraByTaskInfoWithLanguage(const TaskInfo& taskInfo,
                                                                        LocalizationType localizationType) {
    return LevelFiles::GetTaskFromExtraByTaskInfoWithLanguage(taskInfo, localizationType);
}

void GameManager::OnLevelPassed(const TaskInfo& taskInfo, bool isWin) { Progression::OnLevelPassed(taskInfo, isWin); }

void GameManager::SkipNextLevel() { Progression::SkipNextLevel(); }

void GameManager::LogEndLevelEvents(const TaskInfo& taskInfo, bool isWin) {
    LevelAnalytics::LogEndLevelEvents(taskInfo, isWin);
}

void GameManager::StartNextLevel() { Progression::StartNextLevel(); }

void GameManager::StartNextLevelAfterUniqueLevel() { Progression::StartNextLevelAfterUniqueLevel(); }

void GameManager::StartNextLevelOnBackButton() { Progression::StartNextLevelOnBackButton(); }

// Only the index is passed on, and the other fields of the argument play no part.
void GameManager::RestartLevel(const TaskInfo& currentTaskInfo) { Progression::RestartLevel(currentTaskInfo.Index); }

// Not a plain getter: asking for a level without a card adds one to the record. The unlock test
// uses equality, so it passes when the count lands on the threshold and not for later cards. With
// a threshold of 5, the fifth card raises the notice and the sixth does not. Cards made before
// isAllLoaded is set raise none.
CardModelData& GameManager::GetCardModelByTaskInfo(const TaskInfo& taskInfo) {
    if (!Saves().Cards.contains(taskInfo.TaskName)) {
        SavesController::AddNewCardModel(taskInfo.TaskName);
        // This card unlocks the events, and the notice that says so leads to their tab, which shows the event at once.
        if (isAllLoaded && std::ssize(Saves().Cards) == Tuning().countOfCardsFromCalendarEventCanStart)
            CalendarEventsController::Instance->OnEventsUnlocked();
    }
    return Saves().Cards[taskInfo.TaskName];
}

int GameManager::ConvertCorrectAnswersToStars(int countOfCorrectAnswers) const {
    return StarsFor(countOfCorrectAnswers);
}

int GameManager::GetCountOfStarsForCard(const CardModelData& cardModel) const { return StarsOf(cardModel); }

// Counted from the cards on each call. The countOfAllStars field is a separate stored number, and
// that is the one analytics reports.
int GameManager::GetCountOfAllStars() const { return StarsOf(Saves().Cards); }

// An open round goes on with the hearts it has left, and any other starts from baseHealth. With a
// baseHealth of 3 and 2 extra hearts, an open round with 1 heart left gives 3 and a fresh one
// gives 5. The sum saturates instead of overflowing.
int GameManager::GetCountOfHeartsForLevel(const CardModelData& cardModel) const {
    return SaturatingAdd(cardModel.HasOpenRound() ? cardModel.Hearts : Tuning().baseHealth, Saves().ExtraHearts);
}

int GameManager::GetCountOfHints() const { return SaturatingAdd(Saves().Hints, Saves().PremiumHints); }

float GameManager::GetCountOfCalendarEventCorrectAswersPassed() const {
    // Only entries equal to 1 count as complete, and each is worth a full level of rounds: the
    // list 1, 0, 1 gives twice kRoundsPerLevel.
    return static_cast<float>(std::ranges::count(Saves().CalendarEventLevelIsComplete, 1) * kRoundsPerLevel);
}

int GameManager::GetCountOfCategoriesAndSeparatorsByLanguage(LocalizationType localizationType) const {
    constexpr int kShortList = 16;
    return localizationType == LocalizationType::RU || localizationType == LocalizationType::JA ? kShortList
                                                                                                : kCategoryCount;
}

TasksDifficultyMappingItem GameManager::GetTasksDifficultyMappingItem(const TaskInfo& taskInfo) {
    return DifficultyOf(taskInfo, CurrentTaskInfos, CurrentTasksDifficultyMapping, Tuning());
}

void GameManager::TryToRecoveryEnergy() { energy->TryToRecover(); }

void GameManager::WaitAndShowEnergyRestoredView() { energy->WaitAndShowRestoredView(); }

std::optional<Duration> GameManager::GetTimeUntilFullRecoveryEnergy() const {
    const std::optional<Duration> waited = EnergyRecovery::TimeWaited();
    // Wrapping the value in an optional gives both branches of the conditional a common type.
    return waited ? std::optional(TimeUntilFullEnergy(*waited, Saves().Energy, Tuning())) : std::nullopt;
}

// Needs only the time waited, whereas the time until full also depends on how much energy the
// player has now.
std::optional<Duration> GameManager::GetTimeUntilLastRecoveryEnergy() const {
    const std::optional<Duration> waited = EnergyRecovery::TimeWaited();
    return waited ? std::optional(TimeUntilNextEnergy(*waited, Tuning())) : std::nullopt;
}

// Grants by calendar day, not by elapsed hours. Both dates are taken in local time, so a grant at
// 23:50 allows the next one at 00:10, twenty minutes later, while 00:10 and 23:50 of one day count
// as the same. A clock set back to an earlier day grants nothing.
void GameManager::TryToAddPremiumHints() {
    using std::chrono::days;
    constexpr int kDailyHints = 5;
    const std::optional<Instant> lastGrant = StoredDate::Parse(Saves().LastAddedPremiumHintsDatetime);
    if (!lastGrant) {
        // With no readable date the count starts today and no hints are given yet. The first grant
        // can come on the next local day.
        Saves().LastAddedPremiumHintsDatetime = StoredDate::Local(Clock::Now());
        SavesController::SavePlayerData(false);
    } else if (floor<days>(ToLocal(*lastGrant)) < floor<days>(Clock::LocalNow())) {
        SavesController::SetPremiumHints(kDailyHints);
        // Only stores the popup for later. A further grant replaces the stored action, so the
        // popup does not pile up.
        OnAddedPremiumHints = [] { Views().dailyBonusView->ShowView(); };
    }
}

}  // namespace lumarix
