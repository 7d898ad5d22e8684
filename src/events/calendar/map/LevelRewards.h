#pragma once

#include <string_view>

#include "core/model/CalendarEventLevelRewardType.h"

namespace lumarix {

/// What one type of level reward looks like, and how it reaches the player.
struct LevelReward {
    CalendarEventLevelRewardType type;
    std::string_view art;
    void (*credit)(int count);
};

/// Null for `None`, and for a type that this build does not know.
const LevelReward* FindLevelReward(CalendarEventLevelRewardType type);

}  // namespace lumarix
