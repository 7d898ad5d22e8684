#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/model/PlayerSavesData.h"
#include "core/model/TaskInfo.h"

/// Turns a level scheme into a level list.
namespace lumarix::LevelsSchemeHelpers {

inline constexpr std::string_view proPrefix = "pro_";

struct LevelList {
    std::vector<TaskInfo> taskInfos;
    int currentIndex = 0;  ///< The size of the list once every level has been played.
};

/// The player's campaign. Played levels keep the first slots of their kind, in the order they were first started,
/// so a new scheme never reshuffles the part of the map that lies behind the player.
LevelList ConvertToTaskInfoArray(const std::vector<std::string>& taskNameArray, const CardMap& cardModelArray);

/// The scheme as it stands, without anybody's progress.
std::vector<TaskInfo> ConvertSchemeToTaskInfoList(const std::vector<std::string>& taskNameArray);

std::string GetTaskIdFromTaskName(std::string_view taskName);

}  // namespace lumarix::LevelsSchemeHelpers
