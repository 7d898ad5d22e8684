#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "core/model/Task.h"
#include "engine/Audio.h"
#include "engine/Routine.h"
#include "engine/scene/Sprite.h"

namespace lumarix {

/// The downloaded levels on the device: a folder for each, with the files as they came.
/// Ids and names come from outside, so one that is not a plain name has an empty path, at which nothing exists.
class LevelCache {
public:
    using Path = std::filesystem::path;
    using Completion = std::function<void(bool)>;

    static Path GetPathToExtraFolderInPersistentDataPath();
    static Path GetPathToTaskFolderInPersistentDataPath(const std::string& tasksId);
    static Path GetPathToTaskInPersistentDataPath(const std::string& tasksId, const std::string& localizationPrefix);
    static Path GetPathToImageInPersistentDataPath(const std::string& tasksId, const std::string& fileName);
    static Path GetPathToSoundInPersistentDataPath(const std::string& tasksId, const std::string& fileName);

    /// A broken level file is deleted, so that it is downloaded again.
    static std::optional<Task> GetTaskByIdFromPersistentData(const std::string& taskId,
                                                             const std::string& localizationPrefix);
    static bool CheckIsAllTaskFilesExist(const std::string& taskId, const std::string& localizationPrefix);
    static bool CheckIsAllContentFilesExist(const std::string& taskId, const Task& taskObj);
    /// Only ever inside the cache.
    static void DeleteDirectory(const Path& path);

    // These do not call back when the file is missing or unreadable.
    static Routine GetSpriteFromPersistentData(std::string taskId, std::string fileName,
                                               std::function<void(Sprite)> onSprite);
    static Routine GetAudioClipFromPersistentData(std::string taskId, std::string fileName,
                                                  std::function<void(AudioClip)> onClip);
};

}  // namespace lumarix
