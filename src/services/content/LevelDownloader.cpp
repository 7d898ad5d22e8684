/*
 * Downloads levels in nested steps: a list runs its levels one at a time, a level fetches its
 * level file and then its media, and a file is transferred only if the cache lacks it. Nested
 * steps run through RunOn and hand a bool upwards, so one failed file fails its level and with it
 * the whole list. A failed level loses its folder, so its next attempt starts from nothing. The
 * steps share the pause flag, which is read before each file; stopping kills the handles and
 * clears it.
 */
#include "services/content/LevelDownloader.h"

#include <algorithm>

#include "engine/Clock.h"
#include "engine/Log.h"
#include "engine/Strings.h"
#include "services/accounts/FirebaseAuthenticationPlugin.h"
#include "services/cloud/FirebasePlugin.h"
#include "services/cloud/ServiceScreens.h"
#include "services/connectivity/InternetConnectionManager.h"
#include "services/content/DownloadFolder.h"
#include "services/content/StorageLog.h"
#include "services/content/TaskMedia.h"

namespace lumarix {
namespace {

constexpr std::string_view kRefusedInReferences[] = {" ", "*", "{", "}", "#", "[", "]", "?", "\u2019"};

StorageReference StoredFileOf(const std::string& taskId, const std::string& fileName) {
    return FirebasePlugin::Instance->GetFirebaseStorage().Child(fmt::format("Tasks/{0}/{1}", taskId, fileName));
}

bool RefuseReference(const StorageReference& reference) {
    Log::Report("storageTaskRef WRONG: {0}", reference.ToString());
    return false;
}

/// Whether a download may start; when not, whoever needs to know has been told.
bool PrepareDownload(const std::string& taskId, const StorageReference& reference, const LevelCache::Path& file) {
    if (!InternetConnectionManager::Instance->IsOnline) return false;
    // The path is empty when the id or file name is not plain. This has to be settled before the
    // folder is created, so that a refused name leaves no folder behind.
    if (file.empty()) return RefuseReference(reference);
    if (!CreateDirectory(LevelCache::GetPathToTaskFolderInPersistentDataPath(taskId))) {
        ServiceScreens::ShowMessage(MessageType::LowSpace);
        Log::Warning("Can't download new question {0}! Phone available disk space lower than 30mb", taskId);
        return false;
    }
    const auto isInReference = [text = reference.ToString()](std::string_view mark) { return Contains(text, mark); };
    // Looks for the marks in the whole reference text, so a space in either the id or the file
    // name refuses the download.
    return std::ranges::none_of(kRefusedInReferences, isInReference) || RefuseReference(reference);
}

// Wraps a step that returns a bool as a plain Routine, which is what a handle starts, and leaves
// the bool where RunOn can read it.
Routine Keep(RoutineOf<bool> step, std::shared_ptr<bool> result) { *result = co_await step; }

/// Runs a step in its turn on a handle. One that is stopped has failed.
RoutineOf<bool> RunOn(RoutineHandle* handle, RoutineOf<bool> step) {
    // Starts as false and is set only when the step finishes, so a killed run reads as a failure.
    // Shared ownership keeps the bool alive for whichever of the two routines ends last.
    const auto result = std::make_shared<bool>(false);
    const RoutineRun run = handle->Start(Keep(std::move(step), result));
    co_await run;
    co_return *result;
}

}  // namespace

StorageReference LevelDownloader::GetCloudStorageTaskRef(const std::string& tasksId,
                                                         const std::string& localizationPrefix) {
    return StoredFileOf(tasksId, fmt::format("Task_{0}_{1}.json", tasksId, localizationPrefix));
}

StorageReference LevelDownloader::GetCloudStorageImageRef(const std::string& tasksId, const std::string& fileName) {
    return StoredFileOf(tasksId, fileName + ".jpg");
}

StorageReference LevelDownloader::GetCloudStorageSoundRef(const std::string& tasksId, const std::string& fileName) {
    return StoredFileOf(tasksId, fileName + ".mp3");
}

Routine LevelDownloader::DownloadTasks(std::vector<TaskInfo> taskInfos, std::string localizationPrefix,
                                       Completion onComplete) {
    Stopwatch stopwatch;
    stopwatch.Start();
    bool isSuccess = FirebasePlugin::Instance->GetFirebaseAuth().CurrentUser() != nullptr;
    if (isSuccess) {
        // Later levels are still tried after a failure: results true, false, true download two
        // levels and report false. An empty list reports true.
        for (const TaskInfo& taskInfo : taskInfos) {
            const bool isCached =
                co_await RunOn(&taskHandle, DownloadTaskWithContent(taskInfo.TaskId, localizationPrefix));
            isSuccess = isSuccess && isCached;
        }
    } else {
        Log::Info("User not logged in");
    }
    if (onComplete) onComplete(isSuccess);
    Log::Info("DownloadTasks {0} ended in {1:.3f}", localizationPrefix, stopwatch.Seconds());
}

RoutineOf<bool> LevelDownloader::DownloadTaskWithContent(std::string taskId, std::string localizationPrefix) {
    Stopwatch stopwatch;
    stopwatch.Start();
    const StorageReference reference = GetCloudStorageTaskRef(taskId, localizationPrefix);
    const Path file = GetPathToTaskInPersistentDataPath(taskId, localizationPrefix);
    const bool hasFile = co_await DownloadIfMissing(taskId, reference, file);
    // Reading the file here also validates it: a broken one gives no task, and the level then
    // fails like one whose file never arrived.
    const std::optional<Task> task = hasFile ? GetTaskByIdFromPersistentData(taskId, localizationPrefix) : std::nullopt;

    bool isSuccess = task.has_value();
    // The content needs a handle other than the one this level runs on. Queued behind the very
    // step that awaits it, it would never get its turn.
    if (task && task->Type() != TaskType::Text)
        isSuccess = co_await RunOn(&contentHandle, DownloadTaskContent(taskId, *task));

    if (isSuccess) {
        Log::Info("Task {0}_{1} True downloaded in {2:.3f}", taskId, localizationPrefix, stopwatch.Seconds());
    } else {
        // The folder belongs to the id and not to one localization, so level files in other
        // languages and media fetched earlier go with it.
        DeleteDirectory(GetPathToTaskFolderInPersistentDataPath(taskId));
        Log::Error("Task {0}_{1} False", taskId, localizationPrefix);
    }
    co_return isSuccess;
}

RoutineOf<bool> LevelDownloader::DownloadTaskContent(std::string taskId, Task taskObj) {
    bool isSuccess = true;
    for (const auto& [name, isImage, isNamedLast] : MediaOf(taskObj)) {
        const StorageReference reference =
            isImage ? GetCloudStorageImageRef(taskId, name) : GetCloudStorageSoundRef(taskId, name);
        const Path file = isImage ? GetPathToImageInPersistentDataPath(taskId, name)
                                  : GetPathToSoundInPersistentDataPath(taskId, name);
        isSuccess = co_await DownloadIfMissing(taskId, reference, file);
        // Of three files, a failed first one ends the routine here. A failed third one that is
        // named last falls through, so the closing log line reports False and the same false is
        // returned.
        if (!isSuccess && !isNamedLast) co_return false;  // the download's own error says why
    }
    Log::Info("Content for Task{0} downloaded {1}", taskId, TrueOrFalse(isSuccess));
    co_return isSuccess;
}

RoutineOf<bool> LevelDownloader::DownloadIfMissing(std::string taskId, StorageReference reference, Path file) {
    // A pause takes hold between files only; a transfer that has begun is not held up. The cache
    // is checked after the wait, so a file that arrived meanwhile is not fetched again.
    co_await Until([this] { return !isPaused; });
    if (Exists(file)) co_return true;
    co_return co_await RunOn(&fileHandle, Download(taskId, reference, file));
}

RoutineOf<bool> LevelDownloader::Download(std::string taskId, StorageReference storageTaskRef, Path pathToFile) {
    if (!PrepareDownload(taskId, storageTaskRef, pathToFile)) co_return false;
    Log::Info("Start download file: {0}", pathToFile.string());
    const CloudResult result = co_await storageTaskRef.storage->GetFileAsync(storageTaskRef.path, pathToFile);
    DisplayStorageTaskCompleteInfo("Download finished", storageTaskRef, result);
    if (!result) FirebaseAuthenticationPlugin::Instance->ReloadUser();
    co_return static_cast<bool>(result);
}

void LevelDownloader::StopOperations() {
    for (RoutineHandle* handle : {&fileHandle, &contentHandle, &taskHandle, &handleDownloadTasks})
        Log::Info("{0}", handle->Kill());
    // Without this, a list started after a stop during a pause would wait at its first file until
    // ResumeOperations was called.
    isPaused = false;
    Log::Info("OperationsStopped");
}

void LevelDownloader::PauseOperations() {
    isPaused = true;
    Log::Info("OperationsPaused");
}

void LevelDownloader::ResumeOperations() {
    isPaused = false;
    Log::Info("OperationsResumed");
}

}  // namespace lumarix
