/*
 * Maps level ids and file names to paths under the Extra folder, reads levels and media back from
 * there, and tells whether a level is complete. The path builders return an empty path for a name
 * that is not plain, and the readers and checks treat that as a missing file. A level is complete
 * when its folder, its level file in the wanted localization and the media named in that file are
 * all there. Nothing is remembered between calls, so each answer reflects the disk at that moment.
 */
#include "services/content/LevelCache.h"

#include <algorithm>

#include "engine/Files.h"
#include "engine/Log.h"
#include "engine/Strings.h"
#include "engine/Worker.h"
#include "platform/Device.h"
#include "platform/Url.h"
#include "services/content/DownloadFolder.h"
#include "services/content/TaskMedia.h"

namespace lumarix {
namespace {

using Path = LevelCache::Path;

// Level files, pictures and sounds all get the same .data ending, so within one level's folder a
// name stands for one file, whatever its kind.
Path FileOf(const std::string& taskId, const std::string& name) {
    if (!IsPlainName(taskId) || !IsPlainName(name)) return {};
    return LevelCache::GetPathToTaskFolderInPersistentDataPath(taskId) / (name + ".data");
}

template <class... Args>
bool Lacks(fmt::format_string<Args...> format, Args&&... args) {
    Log::Warning(format, std::forward<Args>(args)...);
    return false;
}

}  // namespace

Path LevelCache::GetPathToExtraFolderInPersistentDataPath() { return Device::Instance->facts.dataFolder / "Extra"; }

Path LevelCache::GetPathToTaskFolderInPersistentDataPath(const std::string& tasksId) {
    return IsPlainName(tasksId) ? GetPathToExtraFolderInPersistentDataPath() / tasksId : Path();
}

Path LevelCache::GetPathToTaskInPersistentDataPath(const std::string& tasksId, const std::string& localizationPrefix) {
    // The localization becomes part of the file name, so the check in FileOf covers it too. Level
    // 12 in en is Extra/12/Task_12_en.data.
    return FileOf(tasksId, fmt::format("Task_{0}_{1}", tasksId, localizationPrefix));
}

Path LevelCache::GetPathToImageInPersistentDataPath(const std::string& tasksId, const std::string& fileName) {
    return FileOf(tasksId, fileName);
}

Path LevelCache::GetPathToSoundInPersistentDataPath(const std::string& tasksId, const std::string& fileName) {
    return FileOf(tasksId, fileName);
}

std::optional<Task> LevelCache::GetTaskByIdFromPersistentData(const std::string& taskId,
                                                              const std::string& localizationPrefix) {
    const Path file = GetPathToTaskInPersistentDataPath(taskId, localizationPrefix);
    if (!Exists(file)) {
        Log::Info("Task file {0} not found", taskId);
        return std::nullopt;
    }
    try {
        // A file that can't be read goes to the parser as empty text.
        Task task = Task::FromJson(ReadFile(file).value_or(""));
        task.Type();  // an unknown type makes the file a broken one
        return task;
    } catch (const std::exception& error) {
        Log::Report("Can't parse json file in Extra! TaskId: {0} Localization: {1} Exeption: {2}", taskId,
                    localizationPrefix, error.what());
        // The error_code overload keeps a failed removal from throwing out of this handler.
        std::error_code ignored;
        std::filesystem::remove(file, ignored);
        return std::nullopt;
    }
}

bool LevelCache::CheckIsAllTaskFilesExist(const std::string& taskId, const std::string& localizationPrefix) {
    if (!Exists(GetPathToTaskFolderInPersistentDataPath(taskId))) return Lacks("No task folder for Task {0}", taskId);
    if (!Exists(GetPathToTaskInPersistentDataPath(taskId, localizationPrefix)))
        return Lacks("No json file for Task {0} {1}", taskId, localizationPrefix);
    // Reading may delete a broken file, so a second check of the same level then reports a missing
    // json file instead of a broken one.
    const std::optional<Task> task = GetTaskByIdFromPersistentData(taskId, localizationPrefix);
    if (!task) return Lacks("Broken json file {0} {1}", taskId, localizationPrefix);

    const bool isComplete = CheckIsAllContentFilesExist(taskId, *task);
    Log::Written(isComplete ? LogType::Log : LogType::Warning,
                 fmt::format("AllFilesAndContent for Task{0} {1} exist {2}", taskId, localizationPrefix,
                             TrueOrFalse(isComplete)));
    return isComplete;
}

bool LevelCache::CheckIsAllContentFilesExist(const std::string& taskId, const Task& taskObj) {
    // Stops at the first missing file. A level that names no media passes, since all_of is true
    // for an empty list.
    return std::ranges::all_of(MediaOf(taskObj),
                               [&](const MediaFile& media) { return Exists(FileOf(taskId, media.name)); });
}

void LevelCache::DeleteDirectory(const Path& path) {
    // The path is rebuilt from its last part and must come out the same. Extra/12 matches, while
    // Extra/12/a.data would be rebuilt as Extra/a.data and is refused.
    const bool isInCache = path == GetPathToExtraFolderInPersistentDataPath() ||
                           path == GetPathToTaskFolderInPersistentDataPath(path.filename());
    if (!isInCache || !Exists(path)) return;
    std::error_code error;
    std::filesystem::remove_all(path, error);
    if (error)
        Log::Error("Can't delete folder. Directory path: {0} {1}", path.string(), error.message());
    else
        Log::Info("Directory DELETED {0}", path.string());
}

Routine LevelCache::GetSpriteFromPersistentData(std::string taskId, std::string fileName,
                                                std::function<void(Sprite)> onSprite) {
    const Path file = GetPathToImageInPersistentDataPath(taskId, fileName);
    if (!Exists(file)) co_return Log::Info("Image file {0} not found", taskId);
    // The lambda takes its own copy of the path, so the worker does not depend on this routine's
    // frame.
    const Future<Sprite> decoded = Worker::Run([file] { return Sprite::Decode(ReadFile(file).value_or("")); });
    const Sprite sprite = co_await decoded;
    if (!sprite) co_return Log::Info("{0} is no picture", file.string());
    onSprite(sprite);
}

Routine LevelCache::GetAudioClipFromPersistentData(std::string taskId, std::string fileName,
                                                   std::function<void(AudioClip)> onClip) {
    const Path file = GetPathToSoundInPersistentDataPath(taskId, fileName);
    if (!Exists(file)) co_return Log::Info("Sound file {0} not found", taskId);
    onClip({file});
}

}  // namespace lumarix
