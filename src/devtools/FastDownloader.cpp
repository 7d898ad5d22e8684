/*
 * Starts levels a short pause apart and lets them run side by side, gathering their results as
 * futures in a batch. Within a level the order is fixed: its own file comes first, is read back
 * from disk, and then names the media to fetch. Both kinds of file pass through one gate that
 * skips what is on disk and joins a fetch already under way. Failure travels up as false, and the
 * level logs it as an error.
 */
#include "devtools/FastDownloader.h"

#include "core/flow/GameManager.h"
#include "engine/Clock.h"
#include "engine/Log.h"
#include "engine/Strings.h"
#include "services/cloud/FirebasePlugin.h"
#include "services/content/LevelDownloader.h"
#include "services/content/TaskMedia.h"

namespace lumarix {
namespace {

constexpr double kSecondsBetweenStarts = 0.02;
constexpr size_t kBatchSize = 100;

void LogProgress(const std::string& prefix, size_t percent, const Stopwatch& stopwatch) {
    const FirebaseEnvironment environment =
        GameManager::Instance->usePreprod ? FirebaseEnvironment::PREPROD : FirebasePlugin::MainEnvironment;
    Log::Warning("Remote {0} ({1}) =  {2}% ({3} sec)", prefix, NameOf(environment), percent, int(stopwatch.Seconds()));
}

}  // namespace

// The list and the prefix are taken by value because the routine goes on after suspending, when a
// caller's temporaries may be gone.
RoutineOf<bool> FastDownloader::DownloadTasksFast(std::vector<TaskInfo> taskInfos, std::string localizationPrefix) {
    Stopwatch stopwatch;
    stopwatch.Start();
    bool isSuccess = FirebasePlugin::Instance->GetFirebaseAuth().CurrentUser() != nullptr;
    if (!isSuccess) {
        Log::Error("User not logged in");
        // With an empty list the rest runs through with nothing to fetch, and the result stays
        // false, since `&=` can only clear it.
        taskInfos.clear();
    }

    Batch batch;
    for (size_t index = 0; index < taskInfos.size(); ++index) {
        GameManager::Instance->GetTasksDifficultyMappingItem(taskInfos[index]);  // which logs what is wrong with it
        co_await AddToBatch(&batch, taskInfos[index].TaskId, localizationPrefix);
        // Index 0 is passed over, so the first batch holds 101 levels and later full ones 100. Of
        // 250 levels, index 100 logs 100 * 100 / 250 = 40%, and the last 49 are finished after the
        // loop.
        if (index == 0 || index % kBatchSize != 0) continue;
        isSuccess &= co_await Finish(&batch);
        co_await Seconds(kSecondsBetweenStarts);
        LogProgress(localizationPrefix, index * 100 / taskInfos.size(), stopwatch);
    }
    isSuccess &= co_await Finish(&batch);
    LogProgress(localizationPrefix, 100, stopwatch);
    co_return isSuccess;
}

Routine FastDownloader::DownloadBatch(std::vector<TaskInfo> taskInfos, std::string localizationPrefix) {
    Batch batch;
    for (const TaskInfo& taskInfo : taskInfos) co_await AddToBatch(&batch, taskInfo.TaskId, localizationPrefix);
    co_await Finish(&batch);
}

// Waits for the pause, not for the level, so 100 levels need at least 2 seconds just to start.
Routine FastDownloader::AddToBatch(Batch* batch, std::string taskId, std::string localizationPrefix) {
    batch->push_back(Launch(DownloadTaskWithContentFast(taskId, localizationPrefix)));
    co_await Seconds(kSecondsBetweenStarts);
}

RoutineOf<bool> FastDownloader::Finish(Batch* batch) {
    bool isSuccess = true;
    for (const Future<bool>& level : *batch) {
        // Awaited on a line of its own: inside the `&&` a first failure would skip the remaining
        // waits, and levels would still be running when the batch is cleared.
        const bool hasArrived = co_await level;
        isSuccess = isSuccess && hasArrived;
    }
    batch->clear();
    co_return isSuccess;
}

RoutineOf<bool> FastDownloader::DownloadTaskWithContentFast(std::string taskId, std::string localizationPrefix) {
    Stopwatch stopwatch;
    stopwatch.Start();
    const StorageReference reference = LevelDownloader::GetCloudStorageTaskRef(taskId, localizationPrefix);
    const std::filesystem::path file = LevelCache::GetPathToTaskInPersistentDataPath(taskId, localizationPrefix);
    bool isSuccess = co_await DownloadIfMissing(taskId, reference, file);
    if (isSuccess) {
        // Reading the file back proves that it can be parsed and tells which media it needs; a
        // text level needs none.
        const std::optional<Task> task = LevelCache::GetTaskByIdFromPersistentData(taskId, localizationPrefix);
        isSuccess = task.has_value();
        if (task && task->Type() != TaskType::Text) isSuccess = co_await DownloadTaskContentFast(taskId, *task);
    }
    co_await NextFrame();

    if (isSuccess)
        Log::Info("Task_{0}_{1} True in {2:.3f}", taskId, localizationPrefix, stopwatch.Seconds());
    else
        Log::Error("Task_{0}_{1} downloaded False", taskId, localizationPrefix);
    co_return isSuccess;
}

RoutineOf<bool> FastDownloader::DownloadTaskContentFast(std::string taskId, Task taskObj) {
    bool isSuccess = true;
    for (const MediaFile& media : MediaOf(taskObj)) {
        isSuccess = co_await DownloadMedia(taskId, media);
        // Stops at the first missing file, unless it is marked `isNamedLast`; then the loop goes
        // on, and the content line below can still be logged.
        if (!isSuccess && !media.isNamedLast) co_return false;  // the download's own error says why
    }
    co_await NextFrame();
    Log::Info("Content for Task{0} downloadedFast {1}", taskId, TrueOrFalse(isSuccess));
    co_return isSuccess;
}

// Not a coroutine, so its references need to last only for the call; the routine it returns holds
// its own copies.
RoutineOf<bool> FastDownloader::DownloadMedia(const std::string& taskId, const MediaFile& media) {
    if (media.isImage)
        return DownloadIfMissing(taskId, LevelDownloader::GetCloudStorageImageRef(taskId, media.name),
                                 LevelCache::GetPathToImageInPersistentDataPath(taskId, media.name));
    return DownloadIfMissing(taskId, LevelDownloader::GetCloudStorageSoundRef(taskId, media.name),
                             LevelCache::GetPathToSoundInPersistentDataPath(taskId, media.name));
}

RoutineOf<bool> FastDownloader::DownloadIfMissing(std::string taskId, StorageReference reference,
                                                  std::filesystem::path file) {
    // With an error code `exists` does not throw, and a path that cannot be examined counts as
    // missing.
    if (std::error_code ignored; std::filesystem::exists(file, ignored)) co_return true;
    // A level that stands twice in a list, or media that two levels share, would be written twice at once.
    auto [entry, isFirst] = fetching.try_emplace(file);
    if (isFirst) entry->second = Launch(LevelDownloader::Download(taskId, reference, file));
    // A copy, because another waiter may erase the entry during the wait and leave a reference
    // into the map dangling.
    const Future<bool> fetch = entry->second;
    const bool hasArrived = co_await fetch;
    // Looked up anew, as the first waiter to resume erases the entry for all. The test for
    // completion spares a newer fetch of the same file. Once the entry is gone, a failed file can
    // be tried again.
    if (const auto done = fetching.find(file); done != fetching.end() && done->second.IsCompleted())
        fetching.erase(done);
    co_return hasArrived;
}

}  // namespace lumarix
