/*
 * Checks that the gift boxes split the star totals into adjoining ranges, without gap or overlap.
 */
#include <gtest/gtest.h>

#include "events/gifts/GiftBoxController.h"

namespace lumarix {
namespace {

TEST(GiftBoxes, EachStarTotalLiesInOneBox) {
    const GiftBoxController chain;
    for (auto [stars, index] : {std::pair{0, 0}, {20, 0}, {21, 1}, {320, 5}, {321, 6}, {440, 6}, {441, 7}, {681, 9}})
        EXPECT_EQ(chain.GetCurrentGiftBox(stars).Index, index) << stars << " stars";
    // The box starts at 441 and holds 120 stars, so 560 is its last total and 561 belongs to the
    // next.
    EXPECT_EQ(chain.GetCurrentGiftBox(560), (GiftBox{7, 1, 15, 120, 441}));
}

TEST(GiftBoxes, EachBoxStartsWhereTheOneBeforeEnds) {
    const GiftBoxController chain;
    for (int stars = 0; stars < 1000; stars += chain.GetCurrentGiftBox(stars).Capacity)
        EXPECT_EQ(chain.GetCurrentGiftBox(stars).StarsCollectedForActivation, stars);
}

}  // namespace
}  // namespace lumarix
