#pragma once

#include <string>

namespace lumarix {

/// How a main level went. The members are named as the parameters of its analytics event.
struct LevelInfo {
    std::string level_filename;
    bool answer_first_is_correct = false;
    bool answer_second_is_correct = false;
    bool answer_third_is_correct = false;
    int level_correct_answer_count = 0;
    int level_fail_answer_count = 0;
    int level_non_answer_count = 0;
    double level_progress = 0;
    int level_tips_count = 0;
    std::string level_category;
    bool level_is_skiped = false;
    int level_engagement_time = 0;  ///< Seconds.
    bool level_has_additional_hearts = false;
    int level_first_tip_using = 0;  ///< The answers checked before the first hint.
    int level_rating = 0;
    bool user_is_spend_real_money = true;
    int user_total_level_achived = 0;
    int user_score = 0;
    int user_engagement_time = 0;  ///< Seconds.
};

}  // namespace lumarix
