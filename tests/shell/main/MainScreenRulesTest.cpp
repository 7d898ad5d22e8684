/*
 * Checks three rules of the main screen against tables of input and expected result.
 */
#include <gtest/gtest.h>

#include "shell/main/MainScreenRules.h"

namespace lumarix {
namespace {

using namespace std::chrono_literals;

TEST(MainScreenRules, TheCountdownShowsWholeSecondsAndNoDays) {
    // Fractions of a second are cut off, so 8h less 1ms still reads 07:59:59, and whole days drop
    // out, so 25h and 1s reads 01:00:01.
    const std::pair<Duration, const char*> cases[] = {
        {4h + 5min + 9s, "04:05:09"}, {8h - 1ms, "07:59:59"}, {900ms, "00:00:00"}, {25h + 1s, "01:00:01"}};
    for (const auto& [left, text] : cases) EXPECT_EQ(CountdownText(left), text);
}

TEST(MainScreenRules, TheFifthFollowRewardCountsOnlyInAMigratedList) {
    // A 0 is an open reward. Five zeros give 4, while in the list of six the last two zeros both
    // count.
    const std::pair<std::vector<int>, int> cases[] = {
        {{0, 0, 0, 0, 0}, 4}, {{1, 1, 1, 1, 0}, 0}, {{0, 1, 1, 1, 1}, 1}, {{1, 1, 1, 1, 0, 0}, 2}};
    for (const auto& [states, count] : cases)
        EXPECT_EQ(CountOpenFollowRewards(states), count) << testing::PrintToString(states);
}

TEST(MainScreenRules, AnEventIsAnnouncedTwoWeeksAhead) {
    // Whole days plus one: 36h gives 2 and 14 days give 15. A start in the past stays at 1.
    const std::pair<Duration, std::optional<int>> cases[] = {
        {-30h, 1}, {20h, 1}, {36h, 2}, {14 * 24h, 15}, {14 * 24h + 1s, std::nullopt}};
    for (const auto& [untilStart, days] : cases) EXPECT_EQ(DaysToAnnounce(untilStart), days) << ToSeconds(untilStart);
}

}  // namespace
}  // namespace lumarix
