/*
 * Starts levels that have no place in the campaign list. An entry function picks the task, sets
 * the flags that describe the level and hands the loader a request; when the level is ready, the
 * matching success function shows it on a fresh card and does the follow-up work. The entry
 * functions that set flags ask first whether a level is loading, because the loader would drop the
 * request and the flags would then describe the wrong level.
 */
#include "core/flow/SideLevels.h"

#include "core/flow/GameConfig.h"
#include "core/flow/GameManager.h"
#include "core/flow/LevelAnalytics.h"
#include "core/flow/LevelLoader.h"
#include "core/flow/SavesController.h"
#include "core/model/LevelType.h"
#include "core/model/UniqueLevelCycle.h"
#include "engine/Log.h"
#include "events/calendar/CalendarEventsController.h"
#include "events/calendar/map/CalendarEventMapController.h"
#include "events/categories/EventsData.h"
#include "play/screen/GameView.h"
#include "services/analytics/FirebaseAnalyticsPlugin.h"
#include "shell/localization/LocalizationController.h"
#include "shell/main/MainView.h"
#include "shell/sound/SoundManager.h"
#include "shell/views/ViewsManager.h"

namespace lumarix::SideLevels {
namespace {

constexpr int kCategoryHearts = 3;
constexpr int kUniqueHearts = 100;

// The index matters for calendar events, where it is the level's place in the event. Category and
// unique levels leave it at 0.
TaskInfo InCurrentLanguage(int taskId, int index = 0) {
    return TaskInfo::For(taskId, LocalizationController::Instance->CurrentLocalizationType, index);
}

// The card is built for this one showing and is not added to the player record.
CardModelData CardWithHearts(const TaskInfo& taskInfo, int hearts) {
    CardModelData card(taskInfo.TaskName);
    card.Hearts = hearts;
    return card;
}

void Show(LevelType type, const Task& task, const TaskInfo& taskInfo, const CardModelData& card, bool isFromButton) {
    GameView& gameView = *Views().gameView;
    // The level is set up before the view is shown, so the view does not open on the contents of
    // the level before.
    gameView.SetupLevelView(type, task, taskInfo, card);
    gameView.ShowView(isFromButton);
}

const std::vector<int>& TasksOfCategory(int eventIndex) {
    return GameConfig::Instance->EventsData->EventsList.at(eventIndex).EventTasks;
}

void OnCategorySuccess(const TaskInfo& taskInfo, const Task& task, int eventIndex) {
    Show(LevelType::Type2, task, taskInfo, CardWithHearts(taskInfo, kCategoryHearts), true);

    // The download is asked for once the level is on the screen, so it does not compete with the
    // level the player is waiting for.
    std::vector<TaskInfo> wholeCategory;
    for (const int taskId : TasksOfCategory(eventIndex)) wholeCategory.push_back(InCurrentLanguage(taskId));
    LevelLoader::PreDownload(std::move(wholeCategory));
}

/// Null when no event runs.
const CalendarEventsInfoItem* RunningEvent() {
    const CalendarEventsController& calendar = *CalendarEventsController::Instance;
    return calendar.isCalendarEventActive ? &*calendar.activeCalendarEventsInfo : nullptr;
}

void OnCalendarEventSuccess(const TaskInfo& taskInfo, const Task& task) {
    // The event is looked up again and not carried over from the start, because the pointer leads
    // into the controller's own data, which may change while the level loads.
    const CalendarEventsInfoItem* event = RunningEvent();
    if (!event) {  // it ended during the download
        Views().gameView->CloseViewIfActive(false);
        return;
    }

    const PlayerSavesData& saves = SavesController::playerSavesData;
    const bool isComplete = saves.CalendarEventLevelIsComplete[taskInfo.Index] == 1;
    CardModelData card(taskInfo.TaskName);
    // The record keeps the finished rounds of one level, the current one. A completed level, or
    // another level of the event, therefore starts with no rounds done.
    if (!isComplete && taskInfo.Index == CalendarEventMapController::GetCurrentCalendarEventLevelIndex())
        card.IsRoundComplete = saves.CalendarEventCurrentLevelRoundsCompletedData;
    Show(LevelType::Type3, task, taskInfo, card, true);

    LevelAnalytics::LogLevelActivated(taskInfo);
    // Reported when the first level opens and is not yet complete, so opening it again before
    // finishing it reports the event again.
    if (taskInfo.Index == 0 && !isComplete)
        FirebaseAnalyticsPlugin::Instance->LogEventCalendarEventActivated(event->Id, event->LocalizationKey);
    // The last index is one below the count, so after it there is no next level to fetch.
    if (taskInfo.Index + 1 == kCalendarEventLevelCount) return;
    if (const CalendarEventLevel* next = event->FindLevel(taskInfo.Index + 1))
        LevelLoader::PreDownload({InCurrentLanguage(next->Id)});
}

void OnUniqueSuccess(const TaskInfo& taskInfo, const Task& task) {
    Show(LevelType::Type1, task, taskInfo, CardWithHearts(taskInfo, kUniqueHearts),
         GameManager::Instance->isLevelStartedFromButton);

    // The task is recorded as soon as it is shown, whether or not it is won later.
    // RecordUniqueTask works on the record directly, so the save has to be asked for here.
    if (RecordUniqueTask(std::stoi(taskInfo.TaskId), GameConfig::Instance->Config.uniqueTaskIds,
                         SavesController::playerSavesData)) {
        SavesController::SavePlayerData(false);
    } else {
        Log::Error("TaskId {0} not found in UniqueTaskIds", taskInfo.TaskId);
    }
}

}  // namespace

void StartEventLevel(int eventIndex, LocalizationType localizationType, int eventLevelIndex) {
    // A negative entry counts as no levels done. A finished category starts nothing, not even a
    // level asked for by its position.
    const int levelsDone = std::max(0, SavesController::playerSavesData.Events.at(eventIndex));
    if (levelsDone >= kLevelsPerCategory || LevelLoader::IsLoading()) return;

    GameManager& game = *GameManager::Instance;
    // -1 asks for the next level. With 3 levels done it gives position 3, the fourth task, and a
    // CurrentCaterotyLevelIndex of 4, which counts from one. An explicit 0 gives position 0 and
    // index 1.
    const int position = eventLevelIndex == -1 ? levelsDone : eventLevelIndex;
    game.CurrentCaterotyLevelIndex = position + 1;
    game.isLevelInTestMode = false;
    game.isLevelUnique = false;
    LevelLoader::Load({.taskInfo = TaskInfo::For(TasksOfCategory(eventIndex).at(position), localizationType),
                       .announcement = "LEVEL CATEGORY STARTING",
                       .onSuccess = [eventIndex](const TaskInfo& taskInfo, const Task& task) {
                           OnCategorySuccess(taskInfo, task, eventIndex);
                       }});
}

void OnCalendarEventLevelButtonClick(int id, bool isBlocked) {
    if (LevelLoader::IsLoading()) return;

    GameManager& game = *GameManager::Instance;
    Log::Info("ON_CALENDAR_EVENT_LEVEL_BUTTON_CLICK {0}", isBlocked ? "True" : "False");
    game.isLevelStartedFromButton = true;
    SoundManager::Instance->PlayClickSound();
    // An open level starts for everyone. A blocked one shows the bubble outside test mode; in test
    // mode it starts on a test device and does nothing elsewhere.
    if (isBlocked && !game.isTestMode) {
        Views().mainView->calendarEventMapController->ShowMessageBubble(CalendarEventMapController::kLockedLevelBubble,
                                                                        id);
    } else if (!isBlocked || game.IsTestDevice()) {
        StartCalendarEventLevel(id);
    }
}

void StartCalendarEventLevel(int levelIndex) {
    Log::Info("CalendarEventLevel start with index {0}", levelIndex);
    const CalendarEventsInfoItem* event = RunningEvent();
    const bool isOnMap = levelIndex >= 0 && levelIndex < kCalendarEventLevelCount;
    // No running event, an index off the map and an event without that level all end in the same
    // error. The range has to be checked here, because OnCalendarEventSuccess later uses the index
    // to read the completion list.
    const CalendarEventLevel* level = event && isOnMap ? event->FindLevel(levelIndex) : nullptr;
    if (!level) {
        Log::Error("Wrong level index for calendar event level");
        return;
    }
    LevelLoader::Load({.taskInfo = InCurrentLanguage(level->Id, levelIndex),
                       .announcement = "LEVEL CALENDAR EVENT STARTING",
                       .onSuccess = OnCalendarEventSuccess});
}

void StartUniqueLevel() {
    if (LevelLoader::IsLoading()) return;

    GameManager& game = *GameManager::Instance;
    const int taskId = game.GetCorrectUniqueTaskId();
    // Checked before the flags are touched, so a failed start leaves them as they were.
    if (taskId == kNoUniqueTask) {
        Log::Error("No unique task available");
        return;
    }
    TaskInfo taskInfo = InCurrentLanguage(taskId);
    taskInfo.IsPro = true;
    taskInfo.TaskType = TaskType::Sound;
    game.isLevelStartedFromButton = false;
    game.isLevelUnique = true;
    LevelLoader::Load({.taskInfo = taskInfo, .announcement = "UNIQUE LEVEL STARTING", .onSuccess = OnUniqueSuccess});
}

}  // namespace lumarix::SideLevels
