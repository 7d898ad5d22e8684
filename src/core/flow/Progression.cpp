/*
 * Carries the outcome of a main level into the campaign and leads the player on to the next one.
 * OnLevelPassed writes the result into the level list, moves the current index after a win on the
 * current level and refreshes the main screen. The start functions work through callbacks: the
 * game view closes, the rocket flies on the map, and then a level starts. The index is read at the
 * end of that chain, so OnLevelPassed has to run before it for the new level to be the one that
 * starts.
 */
#include "core/flow/Progression.h"

#include <algorithm>

#include "core/flow/GameConfig.h"
#include "core/flow/GameManager.h"
#include "core/flow/LevelAnalytics.h"
#include "core/flow/SavesController.h"
#include "core/model/StoredDate.h"
#include "engine/Clock.h"
#include "engine/Log.h"
#include "events/calendar/energy/EnergyRestoredView.h"
#include "events/calendar/notices/EventUnlockView.h"
#include "play/screen/GameView.h"
#include "shell/main/MainView.h"
#include "shell/map/MapController.h"
#include "shell/views/ViewsManager.h"

namespace lumarix::Progression {
namespace {

constexpr std::chrono::hours kLongAbsence(48);

MapController& Map() { return *Views().mainView->mapController; }

// The current index equals the size of the list once the last level is won, so it is tested here
// before it is used to index the list.
bool HasLevel(int index) { return index >= 0 && index < std::ssize(GameManager::Instance->CurrentTaskInfos); }

// The caller may hold a copy of the entry, as SkipNextLevel does, so the result is written back to
// the list by index.
void KeepResult(const TaskInfo& played) {
    if (!HasLevel(played.Index)) return;
    TaskInfo& entry = GameManager::Instance->CurrentTaskInfos[played.Index];
    if (entry.TaskName != played.TaskName) return;  // the list was rebuilt during the level
    entry.Progress = played.Progress;
    entry.PassedState = played.PassedState;
}

void RefreshMainScreen(int levelIndex, bool hasAdvanced) {
    MainView& mainView = *Views().mainView;
    if (hasAdvanced) Map().SnapTo(GameManager::Instance->CurrentLevelIndex);
    mainView.UpdateCoins3Button();
    mainView.UpdateListOfEvents();
    mainView.UpdateDynamicUI();
    Map().ConfigureIcon(levelIndex);
}

// While the energy notice is open the start is dropped, not postponed: nothing here tries it again
// when the notice closes.
void StartUnlessEnergyIsAnnounced(int levelIndex) {
    if (!Views().energyRestoredView->IsActive()) GameManager::Instance->StartLevel(levelIndex, false);
}

void StartCurrentLevel() { StartUnlessEnergyIsAnnounced(GameManager::Instance->CurrentLevelIndex); }

void AnnounceEventsOrStartCurrentLevel() {
    // The match is exact: with a threshold of 5, the unlock view replaces the start at 5 cards,
    // while 4 or 6 cards start the level.
    if (std::ssize(SavesController::playerSavesData.Cards) ==
        GameConfig::Instance->Config.countOfCardsFromCalendarEventCanStart) {
        Views().eventUnlockView->ShowView();
    } else {
        StartCurrentLevel();
    }
}

void BeginMove(std::string_view name) {
    Log::Info("{0}", name);
    GameManager::Instance->isLevelStartedFromButton = false;
}

void FlyToNextLevel() { Map().TryStartRocketAnimation(AnnounceEventsOrStartCurrentLevel, false); }

}  // namespace

void OnLevelPassed(const TaskInfo& taskInfo, bool isWin) {
    GameManager& game = *GameManager::Instance;
    KeepResult(taskInfo);

    // A replay of an earlier level changes its result but not the player's place. With 10 levels
    // and current index 4, a win on 2 leaves 4, and a win on 4 gives 5. A win on 9 as the current
    // level gives 10, which HasLevel refuses.
    const bool advances = isWin && taskInfo.Index == game.CurrentLevelIndex;
    if (advances) {
        game.CurrentLevelIndex = std::min(taskInfo.Index + 1, static_cast<int>(game.CurrentTaskInfos.size()));
        if (HasLevel(game.CurrentLevelIndex))
            game.GetCardModelByTaskInfo(game.CurrentTaskInfos[game.CurrentLevelIndex]);
    }
    game.countOfAllStars = game.GetCountOfAllStars();
    // A skip during the start-up comes before the views are built, and they will read the new state themselves.
    if (game.isAllLoaded) RefreshMainScreen(taskInfo.Index, advances);
}

void SkipNextLevel() {
    GameManager& game = *GameManager::Instance;
    Log::Info("SkipNextLevel");
    if (!HasLevel(game.CurrentLevelIndex)) {
        Log::Error("There is no level to skip at index {0}", game.CurrentLevelIndex);
        return;
    }

    // A copy, so that the closing analytics call still describes the skipped level after
    // OnLevelPassed has moved the index.
    const TaskInfo taskInfo = game.CurrentTaskInfos[game.CurrentLevelIndex];
    LevelAnalytics::LogLevelActivated(taskInfo);
    CardModelData& card = game.GetCardModelByTaskInfo(taskInfo);
    // SaveCardModel runs this change first and then stores the card, so the record receives the
    // card already marked as skipped, with its rounds cleared.
    SavesController::SaveCardModel(card, [&card] {
        card.IsSkiped = true;
        std::ranges::fill(card.IsRoundComplete, 0);
    });
    OnLevelPassed(taskInfo, true);
    LevelAnalytics::LogEndLevelEvents(taskInfo, true);
}

// One absence skips one level, however long it was: 47 hours skip none, 49 hours skip one, and so
// do ten days. A date that cannot be parsed is logged and skips nothing.
void TryToSkipLevelAfterSomeInactiveTime() {
    if (!HasLevel(GameManager::Instance->CurrentLevelIndex)) return;

    std::string& lastActiveDate = SavesController::playerSavesData.LastActiveDate;
    const std::optional<Instant> lastActive = StoredDate::Parse(lastActiveDate);
    if (!lastActive) {
        Log::Error("Error in TryToSkipLevelAfterSomeInactiveTime: '{0}' is not a date", lastActiveDate);
    } else if (Clock::Now() - *lastActive > kLongAbsence) {
        lastActiveDate = StoredDate::Utc(Clock::Now());  // or every restart would skip one more for the same absence
        SkipNextLevel();
    }
}

void StartNextLevel() {
    BeginMove("StartNextLevel");
    Views().gameView->CloseViewIfActive(true, FlyToNextLevel);
}

void StartNextLevelAfterUniqueLevel() {
    BeginMove("StartNextLevelAfterUniqueLevel");
    FlyToNextLevel();
}

// Unlike StartNextLevel, this way never shows the event unlock view; the flight leads straight to
// the current level.
void StartNextLevelOnBackButton() {
    BeginMove("StartNextLevelOnBackButton");
    Views().gameView->CloseView(false, [] { Map().TryStartRocketAnimation(StartCurrentLevel, false); });
}

void RestartLevel(int levelIndex) {
    BeginMove("Restart");
    // The index is captured by value at both depths, because the callbacks can run after this
    // function has returned.
    Views().gameView->CloseViewIfActive(true, [levelIndex] {
        Map().TryStartRocketAnimation([levelIndex] { StartUnlessEnergyIsAnnounced(levelIndex); }, true);
    });
}

}  // namespace lumarix::Progression
