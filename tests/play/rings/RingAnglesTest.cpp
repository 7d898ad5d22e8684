/*
 * Pins down the angle arithmetic of the rings without a game: signed angles from the bottom, the
 * shorter way between two rotations, and the cell on which a released ring settles.
 */
#include <gtest/gtest.h>

#include "play/rings/RingAngles.h"

namespace lumarix {

using namespace RingAngles;

TEST(RingAngles, AnglesCountCounterClockwiseFromTheBottom) {
    // The centre has no direction, and counts as 0.
    const std::pair<Vec2, double> cases[] = {{{0, -5}, 0}, {{5, 0}, 90}, {{-5, 0}, -90}, {{0, 5}, 180}, {{0, 0}, 0}};
    for (const auto& [point, angle] : cases) EXPECT_NEAR(SignedAngle(point), angle, 1e-9) << point.x << "," << point.y;
    EXPECT_NEAR(SignedAngle(PlaceAt(320, 588)), -40, 1e-9);
}

TEST(RingAngles, ARingTurnsTheShorterWay) {
    struct Case {
        double from, to, turn;
    };
    // Rotations are compared as places on the circle: -40 is 320, so from 350 it is -30. An exact
    // half turn comes out positive.
    for (const auto [from, to, turn] :
         {Case{350, 10, 20}, {10, 350, -20}, {350, -40, -30}, {10, 40, 30}, {200, -160, 0}, {0, -180, 180}})
        EXPECT_NEAR(ShortestTurn(from, to), turn, 1e-9) << from << " to " << to;
}

TEST(RingAngles, AReleasedRingSettlesOnTheCellNearestTheBottom) {
    struct Case {
        double rotation;
        int count, leftOut, nearest;
    };
    // Nine cells lie 40 degrees apart. At 21 the first is 21 away and the last only 19, so cell 8
    // wins. A left-out index of -1 excludes none, and -1 comes back when no cell remains.
    for (const auto [rotation, count, leftOut, nearest] : {
             Case{19, 9, -1, 0},
             {21, 9, -1, 8},
             {340, 9, -1, 0},  // a tie goes to the earlier cell
             {3, 9, 0, 8},     // a swipe goes on the way it has begun
             {357, 9, 0, 1},
             {54, 7, -1, 6},
             {0, 1, 0, -1},
         })
        EXPECT_EQ(NearestCell(rotation, count, leftOut), nearest) << rotation << " degrees, " << count << " cells";
}

}  // namespace lumarix
