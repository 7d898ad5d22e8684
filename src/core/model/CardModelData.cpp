/*
 * Keeps a level's round results as ones and zeros and derives the counts and the progress from
 * them at each call.
 */
#include "core/model/CardModelData.h"

#include <algorithm>

namespace lumarix {

CardModelData::CardModelData(std::string taskName)
    : Name(std::move(taskName)), IsLucrative(true), IsRoundComplete(kRoundsPerLevel) {}

int CardModelData::CountOfCompleteRounds() const { return static_cast<int>(std::ranges::count(IsRoundComplete, 1)); }

bool CardModelData::HasOpenRound() const { return std::ranges::count(IsRoundComplete, 0) > 0; }

double CardModelData::Progress() const {
    // A default-made card has no rounds, and the check avoids dividing by zero for it. With 3 of 9
    // rounds complete the result is about 0.33.
    return IsRoundComplete.empty() ? 0 : CountOfCompleteRounds() / static_cast<double>(IsRoundComplete.size());
}

void CardModelData::MarkRoundAsComplete(int roundIndex) { IsRoundComplete.at(roundIndex) = 1; }

}  // namespace lumarix
