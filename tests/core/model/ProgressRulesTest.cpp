/*
 * Checks the rules that turn play into stars, energy and the next level, and the check that a
 * level file can be played. The energy rules are computed from the time waited and a Config,
 * without reading a clock. The choice of a unique level depends on the history in the saves, so a
 * pick has to be recorded before the next is asked for.
 */
#include <gtest/gtest.h>

#include "core/model/Config.h"
#include "core/model/EnergyRules.h"
#include "core/model/Stars.h"
#include "core/model/Task.h"
#include "core/model/UniqueLevelCycle.h"

namespace lumarix {
namespace {

using namespace std::chrono_literals;

TEST(Stars, EveryThirdRightAnswerEarnsOne) {
    // The count is divided by three and rounded down, so 8 gives 2. Counts outside 0 to 9 give
    // nothing: 10 earns 0 and not 3.
    for (const auto& [answers, stars] : {std::pair{-1, 0}, {2, 0}, {3, 1}, {5, 1}, {6, 2}, {8, 2}, {9, 3}, {10, 0}})
        EXPECT_EQ(StarsFor(answers), stars) << answers << " right";
}

TEST(Energy, ComesBackOneUnitAtATimeUpToFull) {
    Config config;
    config.baseEnergy = 10;
    config.baseEnergyMinutesToRecovery = 10;
    struct Case {
        Duration waited;
        int units;
        Duration untilNext, untilFull;
    };
    // With 7 of 10 units, three are missing and take 30 minutes. After 25 minutes two are due, so
    // the next is 0 minutes away and the full store 5. Three hours would bring 18 units but are
    // capped at 3. A negative wait, as after a clock set back, adds its hour to both times.
    for (const auto& [waited, units, untilNext, untilFull] : {Case{4min, 0, 6min, 26min},
                                                              {10min, 1, 0min, 20min},
                                                              {25min, 2, 0min, 5min},
                                                              {3h, 3, 0min, 0min},
                                                              {-1h, 0, 70min, 90min}}) {
        EXPECT_EQ(RefillAfter(waited, 7, config).units, units);
        EXPECT_EQ(TimeUntilNextEnergy(waited, config), untilNext);
        EXPECT_EQ(TimeUntilFullEnergy(waited, 7, config), untilFull);
    }
    // The 5 minutes left over after two units are handed back, so that they can count towards the
    // next one.
    EXPECT_EQ(RefillAfter(25min, 7, config).carried, 5min);
}

TEST(UniqueLevels, UnseenOnesComeFirstAndThenTheListGoesRound) {
    PlayerSavesData saves = PlayerSavesData::Fresh({});
    const auto play = [&saves](const std::vector<int>& ids, int times) {
        std::vector<int> played;
        while (times-- > 0)
            EXPECT_TRUE(RecordUniqueTask(played.emplace_back(NextUniqueTaskId(ids, saves)), ids, saves));
        return played;
    };
    EXPECT_EQ(play({11, 12, 13}, 5), (std::vector{11, 12, 13, 11, 12}));
    // The new 14 comes first; then the round starts again at the front of the list with 11,
    // although 13 was next in the earlier round.
    EXPECT_EQ(play({14, 11, 12, 13}, 3), (std::vector{14, 11, 12}));
    EXPECT_EQ(NextUniqueTaskId({}, saves), kNoUniqueTask);
}

TEST(LevelFile, IsPlayableOnlyWithNineDifferentTitlesAndAKnownType) {
    // Makes one pair per letter of titles. The answers are all alike, which shows that only titles
    // have to differ.
    const auto level = [](std::string type, std::string_view titles) {
        std::string pairs;
        for (const char title : titles)
            pairs += std::string(pairs.empty() ? "" : ",") + R"({"answer":"same","title":")" + title + "\"}";
        return Task::FromJson(R"({"type":")" + type + R"(","questionItemArray":[)" + pairs + "]}");
    };
    EXPECT_EQ(level("Sound", "abcdefghi").FindDefect(), "");
    EXPECT_EQ(level("Sound", "abcdefgh").FindDefect(), "it has 8 pairs");
    EXPECT_EQ(level("Sound", "abcdefgha").FindDefect(), "its title 'a' is repeated");
    EXPECT_EQ(level("sound", "abcdefghi").FindDefect(), "its type 'sound' is unknown");
}

}  // namespace
}  // namespace lumarix
