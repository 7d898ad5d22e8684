/*
 * Checks when the stars of a finished level fill a box that holds nine.
 */
#include <gtest/gtest.h>

#include "shell/views/ResultPanelAnimations.h"

namespace lumarix {
namespace {

TEST(StarHaul, FillsABoxOnceAndOnlyWithNewStars) {
    // The box's count leaves out the card's old stars. With 6 in the box and 2 on the card it
    // stood at 8, and earning 3 brings it to 9. With 8 and 1 it was full before.
    const struct {
        const char* story;
        int inBox, onCard, earned;
        bool fills;
    } cases[] = {
        {"one short", 6, 0, 2, false},
        {"exactly full", 6, 0, 3, true},
        {"overflowing", 8, 0, 3, true},
        {"a better replay that reaches the top", 6, 2, 3, true},
        {"a replay that is no better", 8, 3, 3, false},
        {"the card's old star had filled it", 8, 1, 3, false},
        {"the card's old stars had overfilled it", 8, 2, 3, false},
    };
    for (const auto& [story, inBox, onCard, earned, fills] : cases)
        EXPECT_EQ((StarHaul{.earned = earned, .before = inBox, .capacity = 9}.FillsBox(onCard)), fills) << story;
}

}  // namespace
}  // namespace lumarix
