/*
 * Brings a level's files onto the device and hands the parsed task to the caller, in a routine
 * that can wait for the network. Load starts the routine, Fetch chooses between the built-in file,
 * the cache and a download, and onSuccess receives the task only if it can be played. Stop undoes
 * whatever a start has set going. PreDownload fetches levels ahead of the player through the same
 * download handle.
 */
#include "core/flow/LevelLoader.h"

#include "core/flow/GameManager.h"
#include "core/flow/LevelFiles.h"
#include "core/model/ListExtensions.h"
#include "engine/EnumNames.h"
#include "engine/Log.h"
#include "play/screen/GameView.h"
#include "services/cloud/FirebaseRemoteConfigPlugin.h"
#include "services/connectivity/InternetConnectionManager.h"
#include "services/content/FirebaseStoragePlugin.h"
#include "shell/loading/LoadingView.h"
#include "shell/localization/LocalizationController.h"
#include "shell/views/ViewsManager.h"

namespace lumarix::LevelLoader {
namespace {

std::string LanguageCode() { return std::string(NameOf(LocalizationController::Instance->CurrentLocalizationType)); }

// A level listed as broken is fetched afresh once per launch. Without the second test it would be
// downloaded again at each start.
bool NeedsRefresh(const std::string& taskId) {
    return ListExtensions::EqualsAny(FirebaseRemoteConfigPlugin::Instance->GetBrokenQuestions(), taskId) &&
           !ListExtensions::EqualsAny(GameManager::Instance->updatedTasks, taskId);
}

// Asks for all of the level's files, whereas LevelFiles looks only for the task file.
bool IsInCache(const TaskInfo& taskInfo) {
    return FirebaseStoragePlugin::Instance->CheckIsAllTaskFilesExist(taskInfo.TaskId, LanguageCode());
}

/// A download that the player waits for queues behind any other; one ahead of the player gives way.
RoutineRun StartDownload(std::vector<TaskInfo> taskInfos, Overlap whenBusy) {
    FirebaseStoragePlugin& storage = *FirebaseStoragePlugin::Instance;
    return storage.handleDownloadTasks.Start(storage.DownloadTasks(std::move(taskInfos), LanguageCode()), whenBusy);
}

/// Without a network the monitor ends the whole start, through `Stop`.
Routine Download(TaskInfo taskInfo) {
    InternetConnectionManager& connection = *InternetConnectionManager::Instance;
    connection.StartChecking();
    // The capture by reference holds across the wait because the manager is a singleton, not a
    // local of this routine.
    co_await Until([&connection] { return connection.IsOnline; });

    Views().loadingView->ShowView(LoadingViewType::Simple, true);
    const RoutineRun download = StartDownload({taskInfo}, Overlap::Queue);
    co_await download;
    // Checking goes on until the download is over, so a connection lost halfway can still end the
    // start.
    connection.StopChecking();
    Views().loadingView->CloseView();
}

RoutineOf<bool> RefreshBrokenLevel(TaskInfo taskInfo) {
    FirebaseStoragePlugin& storage = *FirebaseStoragePlugin::Instance;
    Log::Info("Question {0} is broken. Updating...", taskInfo.TaskId);
    // Deleted before the download, so that the final cache check speaks of the new files and not
    // of the old ones.
    storage.DeleteDirectory(storage.GetPathToTaskFolderInPersistentDataPath(taskInfo.TaskId));
    co_await Download(taskInfo);
    Log::Info("Question {0} updated", taskInfo.TaskId);
    // Noted even if files are still lacking. The next start then takes the ordinary path, which
    // downloads whatever is not fully cached.
    GameManager::Instance->updatedTasks.push_back(taskInfo.TaskId);
    co_return IsInCache(taskInfo);
}

RoutineOf<bool> DownloadUnlessCached(TaskInfo taskInfo) {
    Log::Info("Checking for Task exist");
    if (IsInCache(taskInfo)) co_return true;

    co_await Download(taskInfo);
    Log::Info("Checking for Task exist");
    co_return IsInCache(taskInfo);
}

/// Tells whether all of the level's files are on the device in the end.
RoutineOf<bool> Fetch(TaskInfo taskInfo, bool isBuiltIn) {
    // A built-in level needs only its text in the resources. If that is absent, the error is
    // logged and the level goes on to the cache check and download below.
    if (isBuiltIn) {
        if (LevelFiles::GetTaskFileTextFromResorcesFolder(taskInfo)) co_return true;
        Log::Error("Try to download task which must be in Resorces folder! TaskFileName: {0} TaskIndex: {1}",
                   taskInfo.TaskName, taskInfo.Index);
    } else if (NeedsRefresh(taskInfo.TaskId)) {
        co_return co_await RefreshBrokenLevel(taskInfo);
    }
    co_return co_await DownloadUnlessCached(taskInfo);
}

std::optional<Task> ReadPlayableTask(const TaskInfo& taskInfo) {
    std::optional<Task> task = LevelFiles::GetTaskByTaskInfo(taskInfo);
    // A task that could not be read has no defect to report, so it passes through the next line as
    // an empty result.
    const std::string defect = task ? task->FindDefect() : "";
    if (defect.empty()) return task;
    Log::Report("{0} cannot be played: {1}", taskInfo.TaskName, defect);
    return std::nullopt;
}

Routine StartLevelRoutine(Request request) {
    // Refers into the routine's own copy of the request, so it stays valid across the waits.
    const TaskInfo& taskInfo = request.taskInfo;
    Log::Info("{0}", request.announcement);
    // Must come before Fetch, or it would stop the download that this very start begins.
    FirebaseStoragePlugin::Instance->StopOperations();

    const bool isAvailable = co_await Fetch(taskInfo, request.isBuiltIn);
    if (const std::optional<Task> task = isAvailable ? ReadPlayableTask(taskInfo) : std::nullopt) {
        request.onSuccess(taskInfo, *task);
    } else {
        Views().gameView->CloseViewIfActive(false);
    }
}

}  // namespace

bool IsLoading() { return GameManager::Instance->handleStartLevelCoroutine.IsRunning(); }

void Load(Request request) {
    GameManager::Instance->handleStartLevelCoroutine.Start(StartLevelRoutine(std::move(request)));
}

void Stop() {
    // With no start under way nothing is touched, so a download ahead of the player carries on.
    if (!IsLoading()) return;
    InternetConnectionManager::Instance->StopChecking();
    // A killed routine does not reach its own clean-up, which is why the monitor, the storage and
    // the loading view are dealt with here.
    GameManager::Instance->handleStartLevelCoroutine.Kill();
    FirebaseStoragePlugin::Instance->StopOperations();
    if (LoadingView* loading = Views().loadingView; loading->IsActive()) loading->CloseView();
}

void PreDownload(std::vector<TaskInfo> taskInfos) {
    // The list moves into the callback, which may run after this function has returned.
    InternetConnectionManager::Instance->CheckInternetConnection(
        true, {}, [taskInfos = std::move(taskInfos)] { StartDownload(taskInfos, Overlap::Drop); });
}

}  // namespace lumarix::LevelLoader
