#pragma once

#include "core/model/TaskInfo.h"

/// What analytics and marketing hear of the player's way through the levels.
namespace lumarix::LevelAnalytics {

void LogLevelActivated(const TaskInfo& taskInfo);
void LogEndLevelEvents(const TaskInfo& taskInfo, bool isWin);
void LogAllLevelsAchieved(int levelIndex);

}  // namespace lumarix::LevelAnalytics
