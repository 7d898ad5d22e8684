#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/model/AdScheme.h"
#include "core/model/CalendarEventsInfo.h"
#include "core/model/CardModelData.h"
#include "core/model/CategoriesListInfo.h"
#include "core/model/Task.h"
#include "core/model/TaskInfo.h"
#include "core/model/TasksDifficultyMapping.h"
#include "engine/Event.h"
#include "engine/Owner.h"
#include "engine/Routine.h"
#include "engine/Singleton.h"

namespace lumarix {

class EnergyRecovery;
class StartUpSequence;

/// The flow of the game: where the player stands, and what follows what. It holds the state that everybody reads
/// and hands the work to the other classes of this folder.
class GameManager : public Singleton<GameManager>, Owner {
public:
    /// Loads the player record and the languages. The start-up follows with the first frame.
    GameManager();
    ~GameManager();

    // Start-up and restart
    void RestartApp(Action onCompleteAction = {});
    void ResetUserSaves(Action onCompleteAction = {});
    /// Offline, the completion never runs.
    void TryToUpdateUserSaves(Action onCompleteAction, bool isForceUpdateFromCloud);
    /// Reads the remote schedules again and rebuilds the level list for the current language.
    void SetCurrents();
    bool IsTestDevice() const;

    // Starting levels. One start runs at a time, and a second is dropped.
    void OnLevelButtonClick(int id, bool isBlocked);
    void StartLevel(int levelIndex, bool withoutProgress);
    /// An `eventLevelIndex` of -1 is the next level of the category.
    void StartEventLevel(int eventIndex, LocalizationType localizationType, int eventLevelIndex = -1);
    void OnCalendarEventLevelButtonClick(int id, bool isBlocked);
    void StartCalendarEventLevel(int levelIndex);
    void StartUniqueLevel();
    void StopLoadingLevel();
    int GetCorrectUniqueTaskId() const;
    std::optional<Task> GetTaskFromExtraByTaskInfoWithLanguage(const TaskInfo& taskInfo,
                                                               LocalizationType localizationType);

    // The end of a main level
    /// Also keeps the entry's `Progress` and `PassedState` in the level list.
    void OnLevelPassed(const TaskInfo& taskInfo, bool isWin);
    void SkipNextLevel();
    void LogEndLevelEvents(const TaskInfo& taskInfo, bool isWin);
    void StartNextLevel();
    void StartNextLevelAfterUniqueLevel();
    void StartNextLevelOnBackButton();
    void RestartLevel(const TaskInfo& currentTaskInfo);

    // What the player has
    /// The record's own card, made when the level has none yet: from then on the level counts as reached.
    CardModelData& GetCardModelByTaskInfo(const TaskInfo& taskInfo);
    int ConvertCorrectAnswersToStars(int countOfCorrectAnswers) const;
    int GetCountOfStarsForCard(const CardModelData& cardModel) const;
    int GetCountOfAllStars() const;
    int GetCountOfHeartsForLevel(const CardModelData& cardModel) const;
    int GetCountOfHints() const;
    float GetCountOfCalendarEventCorrectAswersPassed() const;
    int GetCountOfCategoriesAndSeparatorsByLanguage(LocalizationType localizationType) const;
    TasksDifficultyMappingItem GetTasksDifficultyMappingItem(const TaskInfo& taskInfo);

    // What comes back with time
    void TryToRecoveryEnergy();
    /// Opens the energy-restored popup as soon as nothing else is in its way.
    void WaitAndShowEnergyRestoredView();
    /// Both are empty while no energy is being recovered.
    std::optional<Duration> GetTimeUntilFullRecoveryEnergy() const;
    std::optional<Duration> GetTimeUntilLastRecoveryEnergy() const;
    void TryToAddPremiumHints();

    /// Raised when coins, hints or energy change.
    Event<> ExpendablesUpdated;

    std::vector<TaskInfo> CurrentTaskInfos;
    int CurrentLevelIndex = 0;          ///< The size of the list once every level is done.
    int CurrentCaterotyLevelIndex = 0;  ///< From 1.
    std::string CurrentLevelsSchemeVersion;
    std::vector<std::string> CurrentTaskNameArray;
    bool IsCurrentTaskTakenFromExtraFolder = false;
    std::vector<std::string> updatedTasks;  ///< Ids of the broken levels downloaded afresh since launch.

    OrderedMap<std::string, std::string> CurrentRemoteContentMap;
    TasksDifficultyMapping CurrentTasksDifficultyMapping;
    CategoriesListInfo CurrentCategoriesListInfo;
    AdScheme CurrentAdScheme;
    CalendarEventsInfo CurrentCalendarEventsInfo;
    int nextCalendarEventId = 0;

    bool isAllLoaded = false;
    bool isTestMode = false;
    bool usePreprod = false;
    bool isAnalyticsOff = false;
    bool isLevelInTestMode = false;  ///< The level is played without progress.
    bool isLevelUnique = false;
    bool isLevelStartedFromButton = false;
    bool askToSkipAudio = true;
    bool isEnergyPopupShownOnLaunch = false;

    int countOfAllStars = 0;
    int currentCardStarsBefore = 0;
    int currentCardStarsEarned = 0;

    // Popups that wait for the first result since launch.
    Action OnAddedPremiumHints;
    Action OnSpinWheelShownAtStart;
    bool IsFirstLevelEndedAfterStartup = false;

    RoutineHandle handleStartLevelCoroutine;

private:
    void ReadSchedules();
    void BuildLevelList();

    std::unique_ptr<StartUpSequence> startUp;
    std::unique_ptr<EnergyRecovery> energy;
};

}  // namespace lumarix
