/*
 * Tallies one play pair by pair, where the number of pairs judged so far decides which of the
 * first three answer fields is filled.
 */
#include "play/logic/LevelCounters.h"

#include <array>

namespace lumarix {

void LevelCounters::CountPair(bool isRight) {
    const std::array firstAnswers{&answer_first_is_correct, &answer_second_is_correct, &answer_third_is_correct};
    if (counterCheckVariants < std::ssize(firstAnswers)) *firstAnswers[counterCheckVariants] = isRight;
    ++counterCheckVariants;
    ++(isRight ? level_correct_answer_count : level_fail_answer_count);
    // A wrong pair leaves this unchanged: it counts pairs not found in this play.
    level_non_answer_count = kRoundsPerLevel - level_correct_answer_count;
}

void LevelCounters::CountHint() {
    if (level_tips_count++ == 0) level_first_tip_using = counterCheckVariants;
}

}  // namespace lumarix
