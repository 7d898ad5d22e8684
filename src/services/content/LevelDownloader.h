#pragma once

#include <string>
#include <vector>

#include "core/model/TaskInfo.h"
#include "platform/CloudStorage.h"
#include "services/content/LevelCache.h"

namespace lumarix {

/// Fills the level cache from the cloud, one file at a time and none twice.
class LevelDownloader : public LevelCache {
public:
    static StorageReference GetCloudStorageTaskRef(const std::string& tasksId, const std::string& localizationPrefix);
    static StorageReference GetCloudStorageImageRef(const std::string& tasksId, const std::string& fileName);
    static StorageReference GetCloudStorageSoundRef(const std::string& tasksId, const std::string& fileName);

    /// Start it on `handleDownloadTasks`. A failed level does not stop the list, but makes its result false.
    Routine DownloadTasks(std::vector<TaskInfo> taskInfos, std::string localizationPrefix, Completion onComplete = {});
    static RoutineOf<bool> Download(std::string taskId, StorageReference storageTaskRef, Path pathToFile);

    /// A file that is already on its way still arrives.
    void StopOperations();
    void PauseOperations();
    void ResumeOperations();

    /// A level start queues behind it; a download ahead of the player is dropped while it runs.
    RoutineHandle handleDownloadTasks;

private:
    RoutineOf<bool> DownloadTaskWithContent(std::string taskId, std::string localizationPrefix);
    RoutineOf<bool> DownloadTaskContent(std::string taskId, Task taskObj);
    RoutineOf<bool> DownloadIfMissing(std::string taskId, StorageReference reference, Path file);

    RoutineHandle fileHandle{Segment::Slow, Overlap::Queue};
    RoutineHandle contentHandle{Segment::Slow, Overlap::Queue};
    RoutineHandle taskHandle{Segment::Slow, Overlap::Queue};
    bool isPaused = false;
};

}  // namespace lumarix
