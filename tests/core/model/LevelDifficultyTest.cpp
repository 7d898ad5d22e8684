/*
 * Asks DifficultyOf for the middle one of three levels, whose neighbours hold descriptions 2 and
 * 3, and gathers the results of repeated draws.
 */
#include <set>

#include <gtest/gtest.h>

#include "core/model/Config.h"
#include "core/model/LevelDifficulty.h"
#include "engine/Random.h"

namespace lumarix {
namespace {

using Item = TasksDifficultyMappingItem;

TEST(LevelDifficulty, ADescriptionIsDrawnAnewOnlyWhenItIsOpenOrRepeats) {
    const Random random(1);
    Config config;
    config.avalibleTaskDifficulties = {"1", "2"};
    config.avalibleTaskDescriptions = {"0", "1", "2", "3", "4"};
    std::vector<TaskInfo> levels;
    for (int index = 0; index < 3; ++index) levels.push_back(TaskInfo::For(index, LocalizationType::EN, index));

    // The pair 2/2 repeats the description of the level before, so it is drawn from 0 to 4 without
    // the open 0 and the neighbours' 2 and 3, leaving 1 or 4. Difficulty 9 is not on the config's
    // list and gives 1/1.
    for (const auto& [middle, possible] : std::vector<std::pair<Item, std::set<std::string>>>{
             {{"1", "2"}, {"1/2"}},
             {{"2", "2"}, {"2/1", "2/4"}},
             {{"1", "0"}, {"1/1", "1/4"}},
             {{"9", "4"}, {"1/1"}},
         }) {
        std::set<std::string> seen;
        for (int draw = 0; draw < 30; ++draw) {
            // The draw is kept in the mapping, so each round needs a new one.
            TasksDifficultyMapping mapping;
            mapping.TasksId["0"] = {"2", "2"};
            mapping.TasksId["1"] = middle;
            mapping.TasksId["2"] = {"2", "3"};
            const Item item = DifficultyOf(levels[1], levels, mapping, config);
            EXPECT_EQ(DifficultyOf(levels[1], levels, mapping, config), item) << "the draw is kept";
            seen.insert(item.TaskDifficulty + "/" + item.TaskDescription);
        }
        EXPECT_EQ(seen, possible);
    }
}

}  // namespace
}  // namespace lumarix
