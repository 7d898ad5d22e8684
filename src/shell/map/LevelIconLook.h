#pragma once

#include <optional>
#include <string_view>

namespace lumarix {

struct TaskInfo;

/// How a level appears on the map.
struct LevelIconLook {
    /// `progress` is that of the level's saved card, if it has one.
    static LevelIconLook Of(const TaskInfo& taskInfo, int currentLevelIndex, std::optional<double> progress);

    std::string_view sprite;
    bool isBlocked = false;
    bool isCurrent = false;
    /// Without a count, not even the empty slots show.
    std::optional<int> stars;
};

}  // namespace lumarix
