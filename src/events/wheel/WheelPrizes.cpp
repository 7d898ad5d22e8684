/*
 * Chooses the segments that the next spin may draw, from the spins done and from what the open
 * wheel has already given.
 */
#include "events/wheel/WheelPrizes.h"

namespace lumarix {
namespace {

using Table = std::vector<int>;

// A cycle warms up: small prizes first, the multiplier while there are spins left to use it, the jackpot last.
const Table firstAndSecondSpinProbabilities = {2, 3, 3, 4, 4, 6, 7, 7, 7, 7};
// Used while the rewards are not yet doubled: segment 0 fills three of the ten places.
const Table thirdAndFourthSpinProbabilitiesWithX2 = {0, 0, 0, 1, 2, 3, 4, 6, 7, 7};
const Table thirdAndFourthSpinProbabilitiesWithoutX2 = {1, 1, 2, 3, 4, 4, 6, 7, 7, 7};
const Table fifthSpinProbabilitiesWithX2 = {0, 0, 0, 0, 1, 1, 2, 3, 4, 7};
const Table fifthSpinProbabilitiesWithoutX2 = {1, 1, 1, 2, 3, 4, 6, 7, 7, 7};
const Table sixSpinProbabilities = {1, 2, 3, 3, 3, 4, 5, 5, 6, 7};

const Table& TableFor(int spinsDone, bool isDoubled) {
    switch (spinsDone) {
        case 2:
        case 3:
            // Once the rewards are doubled, no table that can be chosen holds segment 0.
            return isDoubled ? thirdAndFourthSpinProbabilitiesWithoutX2 : thirdAndFourthSpinProbabilitiesWithX2;
        case 4:
            return isDoubled ? fifthSpinProbabilitiesWithoutX2 : fifthSpinProbabilitiesWithX2;
        case 5:
            return sixSpinProbabilities;
        default:
            return firstAndSecondSpinProbabilities;
    }
}

}  // namespace

std::vector<int> WheelPrizes::DrawTable(int spinsDone) const {
    Table table = TableFor(spinsDone, isDoubleReward);
    // The other weights grow: a doubled fifth spin loses three 1s, so segment 7 rises from 3 in 10
    // to 3 in 7.
    if (isUniqueLevelEarned) std::erase(table, kUniqueLevelSegment);
    return table;
}

void WheelPrizes::DoubleRewards() {
    isDoubleReward = true;
    for (Revard& revard : revards) revard.amount *= 2;
}

}  // namespace lumarix
