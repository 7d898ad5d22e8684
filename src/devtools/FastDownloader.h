#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "core/model/TaskInfo.h"
#include "engine/Owner.h"

namespace lumarix {

struct MediaFile;
struct StorageReference;
struct Task;

/// Downloads many levels side by side, each level's own files one after another. Unlike the downloads of normal play
/// it keeps whatever arrived of a level that failed.
class FastDownloader : Owner {
public:
    /// Checks each level's difficulty mapping on the way and logs its progress. True when every level arrived.
    RoutineOf<bool> DownloadTasksFast(std::vector<TaskInfo> taskInfos, std::string localizationPrefix);
    /// All in one batch, with nothing logged but failures.
    Routine DownloadBatch(std::vector<TaskInfo> taskInfos, std::string localizationPrefix);

private:
    using Batch = std::vector<Future<bool>>;

    Routine AddToBatch(Batch* batch, std::string taskId, std::string localizationPrefix);
    static RoutineOf<bool> Finish(Batch* batch);
    RoutineOf<bool> DownloadTaskWithContentFast(std::string taskId, std::string localizationPrefix);
    RoutineOf<bool> DownloadTaskContentFast(std::string taskId, Task taskObj);
    RoutineOf<bool> DownloadMedia(const std::string& taskId, const MediaFile& media);
    /// A file that another level is fetching already is waited for rather than fetched a second time.
    RoutineOf<bool> DownloadIfMissing(std::string taskId, StorageReference reference, std::filesystem::path file);

    std::map<std::filesystem::path, Future<bool>> fetching;
};

}  // namespace lumarix
