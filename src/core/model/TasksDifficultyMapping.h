#pragma once

#include <string>
#include <string_view>

#include "core/model/OrderedMap.h"

namespace lumarix {

struct TasksDifficultyMappingItem {
    bool operator==(const TasksDifficultyMappingItem&) const = default;

    std::string TaskDifficulty;
    std::string TaskDescription;
};

/// How hard each level is, and which line introduces it.
struct TasksDifficultyMapping {
    /// Throws when the text is no mapping.
    static TasksDifficultyMapping FromJson(std::string_view text);

    OrderedMap<std::string, TasksDifficultyMappingItem> TasksId;
};

}  // namespace lumarix
