/*
 * Runs a chosen set of downloads inside a common frame that opens the console, empties the cache
 * and afterwards gives a verdict. The downloads report to that frame only through the log: an
 * error written while they run makes the verdict a failure. Levels of the remote schemes go
 * through the downloader's paced, progress-logging call. Category, unique and calendar levels
 * share one loop over the languages, which gets its ids from a function passed to it and checks
 * the cached levels for repeated titles.
 */
#include "devtools/BulkPreload.h"

#include "core/flow/GameConfig.h"
#include "core/flow/GameManager.h"
#include "core/model/LevelsSchemeHelpers.h"
#include "devtools/ContentChecks.h"
#include "devtools/TestModeView.h"
#include "engine/Clock.h"
#include "events/categories/EventsData.h"
#include "services/cloud/FirebasePlugin.h"
#include "services/cloud/FirebaseRemoteConfigPlugin.h"
#include "services/content/LevelCache.h"
#include "shell/views/ViewsManager.h"

namespace lumarix {
namespace {

using enum LocalizationType;

struct SchemeName {
    LocalizationType language;
    const char* country = "";
};

// English stands here six times, once without a country and five times with one. Files are cached
// by language, so a level that two of its schemes share is fetched once and then found on disk.
constexpr SchemeName kSchemes[] = {{EN},       {UK},       {RU}, {PL}, {EN, "US"}, {EN, "GB"}, {EN, "IN"},
                                   {EN, "CA"}, {EN, "AU"}, {DE}, {ES}, {FR},       {PT},       {DE, "DE"},
                                   {ES, "ES"}, {FR, "FR"}, {CS}, {JA}, {IT},       {TR},       {ID},
                                   {SV},       {DA},       {EL}, {SK}, {HU},       {RO},       {PB}};

std::vector<TaskInfo> GetAvaliableTaskInfos(const SchemeName& name) {
    const LevelsScheme scheme = FirebaseRemoteConfigPlugin::Instance->GetLevelsScheme(name.language, name.country);
    return LevelsSchemeHelpers::ConvertSchemeToTaskInfoList(scheme.TaskNameArray);
}

std::vector<int> CategoryLevels(LocalizationType language) {
    const std::vector<EventData>& categories = GameConfig::Instance->EventsData->EventsList;
    const size_t count = GameManager::Instance->GetCountOfCategoriesAndSeparatorsByLanguage(language);
    std::vector<int> ids;
    // Asking `first` for more than the list holds is undefined, hence the smaller of the two: a
    // count of 12 with 10 categories takes 10.
    for (const EventData& category : std::span(categories).first(std::min(count, categories.size())))
        ids.insert(ids.end(), category.EventTasks.begin(), category.EventTasks.end());
    return ids;
}

// Takes a language only to fit `LevelSource`; the ids are the same for all of them.
std::vector<int> UniqueLevels(LocalizationType) { return GameConfig::Instance->Config.uniqueTaskIds; }

std::vector<int> CalendarEventLevels(LocalizationType) {
    std::vector<int> ids;
    for (const auto& [id, event] : GameManager::Instance->CurrentCalendarEventsInfo.CalendarEvents)
        for (const CalendarEventLevel& level : event.Levels) ids.push_back(level.Id);
    return ids;
}

// Cuts off the fraction, so 12.9 seconds are told as 12.
int SecondsSince(double start) { return static_cast<int>(Clock::RealTime() - start); }

}  // namespace

// Wraps a run, given as a member pointer, so that all three share the same preparation, verdict
// and ending. The runs return nothing, so the log is the one place where their failures can be
// seen.
Routine BulkPreload::Judged(Run run) {
    TestModeView& menu = *Views().testModeView;
    menu.ShowConsoleBlock();
    const double start = Clock::RealTime();  // emptying the cache is part of the run's time
    bool hasProblems = false;
    // The handler writes to `hasProblems` in this routine's frame, so it must not outlive it. It
    // is tied to `judge`, which is declared after the flag and therefore destroyed before it.
    const Owner judge;
    Log::Written.Subscribe(judge, [&](LogType type, const std::string&) { hasProblems |= type == LogType::Error; });

    // The downloader passes over files that are already on disk, so a run over a filled cache
    // would prove nothing about the storage.
    LevelCache::DeleteDirectory(LevelCache::GetPathToExtraFolderInPersistentDataPath());
    try {
        Routine steps = (this->*run)(start);
        co_await steps;
    } catch (const std::exception& error) {
        Log::Uncaught(error);  // the console must still get its verdict and its close button
    }

    if (hasProblems)
        Log::Error("Problems in tasks 😆");
    else
        Log::Warning("Success 😊");
    GameConfig::SetOrvellLogFilter();
    menu.closeLogButton.interactable = true;
}

// The parts run strictly one after another. An exception in one skips those after it and ends up
// in `Judged`.
Routine BulkPreload::LoadAllFromStorageCor(double start) {
    Log::Warning("All tasks from schemes in Remote Config start downloading... ");
    co_await FastLoadTasksCor(0);
    co_await LoadCategoryTasksCor();
    co_await LoadUniqueTasksCoroutine();
    co_await LoadCalendarEventsTasksCor();
    Log::Warning("TasksAll downloaded in {0}sec", SecondsSince(start));
}

Routine BulkPreload::LoadFirstFromStorageCor(double start) {
    const int count = GameConfig::Instance->Config.countOfLevelsForBaseVersion;
    Log::Warning("First {0} tasks start downloading... ", count);
    co_await FastLoadTasksCor(count);
    Log::Warning("First {0} download ended in {1}sec", count, SecondsSince(start));
}

Routine BulkPreload::LoadUniqueFromStorageCor(double start) {
    co_await LoadUniqueTasksCoroutine();
    Log::Warning("All unique tasks download ended in {0}sec", SecondsSince(start));
}

Routine BulkPreload::FastLoadTasksCor(int countOfTasks) {
    for (const SchemeName& name : kSchemes) {
        std::vector<TaskInfo> taskInfos = GetAvaliableTaskInfos(name);
        // Only ever shortens: a count of 30 cuts 100 levels to 30, while 150 leaves them as they
        // are, since `resize` would pad the list with blank entries.
        if (countOfTasks >= 1 && countOfTasks < std::ssize(taskInfos)) taskInfos.resize(countOfTasks);
        const std::string prefix(NameOf(name.language));
        co_await downloader.DownloadTasksFast(taskInfos, prefix);  // each level that failed has logged why
    }
}

// Not a coroutine itself: it logs at the call and hands back the loop's routine for the caller to
// await. The two below work the same way.
Routine BulkPreload::LoadCategoryTasksCor() {
    Log::Warning("All tasks for Categories start downloading... ");
    return LoadInEveryLanguage("Category", CategoryLevels);
}

Routine BulkPreload::LoadUniqueTasksCoroutine() {
    Log::Warning("All unique tasks start downloading... ");
    return LoadInEveryLanguage("Unique", UniqueLevels);
}

Routine BulkPreload::LoadCalendarEventsTasksCor() {
    Log::Warning("All tasks for Calendar Events start downloading... ");
    return LoadInEveryLanguage("Calendar Events", CalendarEventLevels);
}

Routine BulkPreload::LoadInEveryLanguage(std::string_view kind, LevelSource source) {
    for (const LocalizationType language : kAllLanguages) {
        const std::string prefix(NameOf(language));
        std::vector<TaskInfo> workList;
        for (const int id : source(language)) workList.push_back(TaskInfo::For(id, language));

        if (FirebasePlugin::Instance->GetFirebaseAuth().CurrentUser())
            co_await downloader.DownloadBatch(workList, prefix);
        // Has to follow the download, because it reads the levels back from the cache.
        ContentChecks::TestTaskInfosForDuplicates(workList, language);
        Log::Warning("{0} ({1}) {2} tasks downloaded {3}", prefix, NameOf(FirebasePlugin::MainEnvironment), kind,
                     workList.size());
    }
}

}  // namespace lumarix
