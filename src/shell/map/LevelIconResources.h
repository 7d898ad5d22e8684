/*
 * Lists a common and a pro sprite path for each state of a level. LevelIconLook uses Done for a
 * level behind the current one with full progress, and Passed for the others behind it.
 */
#pragma once

#include <string_view>

namespace lumarix {

/// The faces of the map's level icons.
struct LevelIconResources {
    std::string_view CommonLevelBlocked = "Art/map/commonLevelBlocked";
    std::string_view CommonLevelDone = "Art/map/commonLevelDone";
    std::string_view CommonLevelPassed = "Art/map/commonLevelPassed";
    std::string_view CommonLevelInProgress = "Art/map/commonLevelInProgress";
    std::string_view ProLevelBlocked = "Art/map/proLevelBlocked";
    std::string_view ProLevelDone = "Art/map/proLevelDone";
    std::string_view ProLevelPassed = "Art/map/proLevelPassed";
    std::string_view ProLevelInProgress = "Art/map/proLevelInProgress";
};

}  // namespace lumarix
