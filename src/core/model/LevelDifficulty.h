#pragma once

#include <vector>

#include "core/model/TaskInfo.h"
#include "core/model/TasksDifficultyMapping.h"

namespace lumarix {

struct Config;

/// The mapping's item for a level of `levels`, or a plain one when the mapping has nothing valid.
/// A description that is open ("0") or repeats the level before is drawn anew, and stays changed in the mapping.
TasksDifficultyMappingItem DifficultyOf(const TaskInfo& taskInfo, const std::vector<TaskInfo>& levels,
                                        TasksDifficultyMapping& mapping, const Config& config);

}  // namespace lumarix
