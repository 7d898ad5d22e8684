/*
 * Runs one table of levels around a fixed current level through LevelIconLook::Of. The index
 * against the current level picks done or passed, in progress, or blocked, the pro flag picks the
 * sprite family, and the progress decides the stars.
 */
#include <gtest/gtest.h>

#include "core/model/TaskInfo.h"
#include "shell/map/LevelIconLook.h"

namespace lumarix {
namespace {

TEST(LevelIconLook, FollowsThePlaceAndTheProgressOfTheLevel) {
    constexpr int kCurrent = 5;
    // Full progress gives three stars, 6/9 still two, 3/9 still one, and 2/9 none.
    const struct {
        int index;
        bool isPro;
        std::optional<double> progress;
        const char* sprite;
        // Empty means that no stars are expected at all, which differs from a passed level that
        // earned 0.
        std::optional<int> stars;
    } cases[] = {
        {4, false, 9 / 9.0, "commonLevelDone", 3},
        {4, false, 8 / 9.0, "commonLevelPassed", 2},
        {4, false, 6 / 9.0, "commonLevelPassed", 2},
        {4, false, 5 / 9.0, "commonLevelPassed", 1},
        {4, false, 3 / 9.0, "commonLevelPassed", 1},
        {4, false, 2 / 9.0, "commonLevelPassed", 0},
        {4, true, 9 / 9.0, "proLevelDone", 3},
        {4, true, {}, "proLevelPassed", {}},
        {5, false, 9 / 9.0, "commonLevelInProgress", {}},
        {5, true, {}, "proLevelInProgress", {}},
        {6, false, 9 / 9.0, "commonLevelBlocked", {}},
        {6, true, {}, "proLevelBlocked", {}},
    };
    for (const auto& [index, isPro, progress, sprite, stars] : cases) {
        TaskInfo level;
        level.Index = index;
        level.IsPro = isPro;
        const LevelIconLook look = LevelIconLook::Of(level, kCurrent, progress);
        EXPECT_EQ(look.sprite, std::string("Art/map/") + sprite);
        // A level without progress shows up as -1 in the failure message.
        EXPECT_EQ(look.stars, stars) << sprite << " at " << progress.value_or(-1);
        EXPECT_EQ(look.isBlocked, index > kCurrent) << sprite;
        EXPECT_EQ(look.isCurrent, index == kCurrent) << sprite;
    }
}

}  // namespace
}  // namespace lumarix
