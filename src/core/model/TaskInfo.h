#pragma once

#include <string>

#include "core/model/ItemState.h"
#include "core/model/LevelPassedState.h"
#include "core/model/LocalizationType.h"
#include "core/model/TaskType.h"

namespace lumarix {

/// One entry of a level list.
struct TaskInfo {
    /// The entry of a level outside the campaign, which is known by its id alone.
    static TaskInfo For(int taskId, LocalizationType language, int index = 0);

    bool IsSkipped() const { return PassedState == LevelPassedState::Skipped; }

    int Index = 0;
    std::string TaskName;
    std::string TaskId;
    double Progress = 0;
    bool IsPro = false;
    lumarix::ItemState ItemState = lumarix::ItemState::closed;
    lumarix::TaskType TaskType = lumarix::TaskType::Text;
    LevelPassedState PassedState = LevelPassedState::WithoutLike;
};

}  // namespace lumarix
