/*
 * Builds level lists from a scheme of task ids and a set of played cards, and compares them as one
 * line of text. Assemble turns short ids into names and cards and calls ConvertToTaskInfoArray;
 * Describe writes the result out, so that a case shows order, kind and state together.
 */
#include <algorithm>

#include <gtest/gtest.h>

#include "core/model/LevelsSchemeHelpers.h"

namespace lumarix {
namespace {

std::string NameOfTask(int id) { return "Task_" + std::to_string(id) + "_PT"; }

CardModelData Card(int id, int rightAnswers, bool isWon, bool isSkipped) {
    CardModelData card(NameOfTask(id));
    // The card has 9 rounds, and the count must not exceed them: 9 right answers make a won level
    // done, 8 only passed.
    std::fill_n(card.IsRoundComplete.begin(), rightAnswers, 1);
    card.IsLucrative = !isWon;
    card.IsSkiped = isSkipped;
    return card;
}
CardModelData Won(int id, int rightAnswers = 9) { return Card(id, rightAnswers, true, false); }
CardModelData Skipped(int id, int rightAnswers = 0) { return Card(id, rightAnswers, false, true); }
CardModelData Left(int id) { return Card(id, 4, false, false); }

/// A negative id stands for a pro slot.
LevelsSchemeHelpers::LevelList Assemble(const std::vector<int>& scheme, const std::vector<CardModelData>& cards) {
    std::vector<std::string> names;
    for (const int id : scheme) names.push_back((id < 0 ? "pro_" : "") + NameOfTask(std::abs(id)));
    CardMap map;
    for (const CardModelData& card : cards) map[card.Name] = card;
    return LevelsSchemeHelpers::ConvertToTaskInfoArray(names, map);
}

std::string Describe(const std::vector<TaskInfo>& levels) {
    // Indexed by the value of ItemState, so the words must keep the order of that enum.
    constexpr const char* kStates[] = {"done", "passed", "skipped", "open", "closed"};
    std::string text;
    for (const TaskInfo& level : levels)
        text += (level.IsPro ? "pro " : "") + level.TaskId + " " + kStates[static_cast<int>(level.ItemState)] + "; ";
    return text;
}

TEST(LevelList, PlayedLevelsKeepTheirPlacesAndTheRestFollowTheScheme) {
    struct Case {
        std::vector<int> scheme;
        std::vector<CardModelData> cards;
        std::string list;
        int currentIndex;
    };
    // Played levels move to the front among the slots of their own kind: in 1, pro 7, 2, pro 8
    // with 8 and 2 won, 2 takes the first slot and pro 8 the second. The current index is that of
    // the open ordinary level, or the length of the list when none is left.
    for (const auto& [scheme, cards, list, currentIndex] : std::vector<Case>{
             {{-7, 1, 2}, {}, "pro 7 open; 1 open; 2 closed; ", 1},
             {{3, 2, 1}, {Won(1), Won(2, 8)}, "1 done; 2 passed; 3 open; ", 2},
             {{1, 2}, {Left(2)}, "1 open; 2 closed; ", 0},
             {{1, 2}, {Skipped(1), Skipped(2, 9)}, "1 skipped; 2 done; ", 2},
             {{1, -7, 2, -8}, {Won(8), Won(2)}, "2 done; pro 8 done; 1 open; pro 7 closed; ", 2},
             {{1, -7, -8}, {Won(1)}, "1 done; pro 7 open; pro 8 open; ", 3},
             {{2}, {Won(99)}, "2 open; ", 0},
             {{}, {Won(1)}, "", 0},
         }) {
        const auto assembled = Assemble(scheme, cards);
        EXPECT_EQ(Describe(assembled.taskInfos), list);
        EXPECT_EQ(assembled.currentIndex, currentIndex) << list;
    }
}

TEST(LevelList, ARepeatedEntryTakesTheIndexOfItsFirstSlot) {
    // The one card fills only the first slot of task 1; the third is closed, yet takes index 0
    // from the first.
    const auto levels = Assemble({1, 2, 1}, {Won(1, 3)}).taskInfos;
    EXPECT_EQ(Describe(levels), "1 passed; 2 open; 1 closed; ");
    EXPECT_DOUBLE_EQ(levels[0].Progress, 1.0 / 3);
    EXPECT_EQ(levels[1].Index, 1);
    EXPECT_EQ(levels[2].Index, 0);
}

}  // namespace
}  // namespace lumarix
