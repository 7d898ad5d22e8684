#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "core/model/Task.h"
#include "core/model/TaskInfo.h"

/// The one road by which a level of any kind gets from a tap to the screen: built in, cached or downloaded.
namespace lumarix::LevelLoader {

struct Request {
    TaskInfo taskInfo;
    std::string_view announcement;  ///< For the log.
    bool isBuiltIn = false;
    /// Puts the level on the screen. It runs only with a level that can be played.
    std::function<void(const TaskInfo&, const Task&)> onSuccess;
};

bool IsLoading();
/// Dropped while another level is loading.
void Load(Request request);
void Stop();

/// Fetches levels the player is about to reach, unless the network is busy already.
void PreDownload(std::vector<TaskInfo> taskInfos);

}  // namespace lumarix::LevelLoader
