/*
 * Finds a level's file and turns it into a Task. GetTaskByTaskInfo prefers the downloaded copy in
 * the current language and otherwise reads the one built into the app, while the variant with a
 * language knows downloads only. Both readers also set a flag in GameManager that tells where the
 * level came from, so reading a file changes shared state.
 */
#include "core/flow/LevelFiles.h"

#include <filesystem>

#include "core/flow/GameConfig.h"
#include "core/flow/GameManager.h"
#include "engine/EnumNames.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "platform/Url.h"
#include "services/content/FirebaseStoragePlugin.h"
#include "shell/localization/LocalizationController.h"

namespace lumarix::LevelFiles {
namespace {

// The error code keeps exists() from throwing. A path that cannot be examined counts as not
// cached.
bool IsCached(const TaskInfo& taskInfo, const std::string& language) {
    std::error_code unreadable;
    return std::filesystem::exists(
        FirebaseStoragePlugin::Instance->GetPathToTaskInPersistentDataPath(taskInfo.TaskId, language), unreadable);
}

std::optional<Task> ReadCached(const TaskInfo& taskInfo, const std::string& language) {
    std::optional<Task> task =
        FirebaseStoragePlugin::Instance->GetTaskByIdFromPersistentData(taskInfo.TaskId, language);
    GameManager::Instance->IsCurrentTaskTakenFromExtraFolder = true;
    Log::Info("Task taken from Extra {0}", taskInfo.TaskId);
    return task;
}

std::optional<Task> ReadBuiltIn(const TaskInfo& taskInfo) {
    const std::optional<std::string> text = GetTaskFileTextFromResorcesFolder(taskInfo);
    if (!text) {
        Log::Error("No task file in Extra and in app Recources folder! TaskFileName: {0} TaskIndex: {1}",
                   taskInfo.TaskName, taskInfo.Index);
        return std::nullopt;
    }
    try {
        // Parsing comes before the flag is changed, so a file that throws here leaves the flag as
        // it was.
        Task task = Task::FromJson(*text);
        GameManager::Instance->IsCurrentTaskTakenFromExtraFolder = false;
        Log::Info("Task taken from Resources {0}", taskInfo.TaskId);
        return task;
    } catch (const std::exception& error) {
        Log::Report("Can't parse json file! TaskFileName: {0} TaskIndex: {1} Exeption: {2}", taskInfo.TaskName,
                    taskInfo.Index, error.what());
        return std::nullopt;
    }
}

}  // namespace

std::optional<Task> GetTaskByTaskInfo(const TaskInfo& taskInfo) {
    const std::string language(NameOf(LocalizationController::Instance->CurrentLocalizationType));
    // The choice rests on whether the cached file exists. Once it does, the built-in file is not
    // tried, even if the cached one yields no task.
    return IsCached(taskInfo, language) ? ReadCached(taskInfo, language) : ReadBuiltIn(taskInfo);
}

// There is no fallback to the built-in file, whose path carries no language and so could not
// honour the one asked for.
std::optional<Task> GetTaskFromExtraByTaskInfoWithLanguage(const TaskInfo& taskInfo,
                                                           LocalizationType localizationType) {
    const std::string language(NameOf(localizationType));
    if (IsCached(taskInfo, language)) return ReadCached(taskInfo, language);
    Log::Error("No task file in Extra! TaskFileName: {0}", taskInfo.TaskName);
    return std::nullopt;
}

std::optional<std::string> GetTaskFileTextFromResorcesFolder(const TaskInfo& taskInfo) {
    // The name comes from a remote scheme, and must not lead out of the folder of the levels.
    if (!IsPlainName(taskInfo.TaskId) || !IsPlainName(taskInfo.TaskName)) return std::nullopt;
    // TaskId a and TaskName b give taskRoute followed by a/b. No separator is added after
    // taskRoute, so it has to bring its own.
    return Resources::Text(GameConfig::Instance->Config.taskRoute + taskInfo.TaskId + "/" + taskInfo.TaskName);
}

}  // namespace lumarix::LevelFiles
