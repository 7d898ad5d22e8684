#pragma once

#include <string>

#include "core/model/CardModelData.h"

namespace lumarix {

/// How one play of a main level went, under the names that analytics knows.
struct LevelCounters {
    void CountPair(bool isRight);
    /// After the pair that the hint found has been counted.
    void CountHint();

    int counterCheckVariants = 0;  ///< Pairs judged: right ones, and wrong ones the first time.
    int answer_first_is_correct = 0;
    int answer_second_is_correct = 0;
    int answer_third_is_correct = 0;
    int level_correct_answer_count = 0;
    int level_fail_answer_count = 0;
    int level_non_answer_count = kRoundsPerLevel;
    int level_tips_count = 0;
    std::string level_category;
    int level_engagement_time = 0;  ///< Seconds.
    int level_has_additional_hearts = 0;
    int level_first_tip_using = 0;  ///< The number of the pair that took the first hint.
};

}  // namespace lumarix
