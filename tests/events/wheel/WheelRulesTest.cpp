/*
 * Checks the wheel in three parts: the motion of a spin, the table that prizes are drawn from, and
 * the stored count of spins with its reset time.
 */
#include <cmath>

#include <gmock/gmock.h>

#include "events/wheel/WheelCycle.h"
#include "events/wheel/WheelPrizes.h"
#include "events/wheel/WheelSpin.h"

namespace lumarix {
namespace {

using namespace std::chrono_literals;
using testing::Contains;
using testing::Not;

TEST(WheelSpin, TurnsClockwiseWithoutAJumpAndStopsOnItsSegment) {
    for (const double start : {0.0, -5.0, 187.3, 349.5}) {
        for (int segment = 0; segment < kWheelSegments; ++segment) {
            const WheelSpin spin(start, segment);
            double angle = start;
            for (double time = 0.01; time < spin.Length(); time += 0.01) {
                // The remainder lies between -180 and 180, so passing through 0 degrees makes no
                // false jump. A clockwise turn lowers the angle and gives a positive step.
                const double turned = std::remainder(angle - spin.AngleAt(time), 360);
                ASSERT_THAT(turned, testing::AllOf(testing::Ge(0), testing::Lt(7.3))) << segment << " at " << time;
                angle = spin.AngleAt(time);
            }
            // Past its length a spin rests: segment 2 stays at 119.5 degrees.
            EXPECT_DOUBLE_EQ(spin.AngleAt(spin.Length() + 0.5), 45 * segment + 29.5);
        }
    }
}

TEST(WheelPrizes, WhatIsWonOnlyOnceLeavesTheDraw) {
    WheelPrizes prizes;
    // Both segments must be in the table first, or their absence below would prove nothing.
    EXPECT_THAT(prizes.DrawTable(2), testing::IsSupersetOf({kMultiplierSegment, kUniqueLevelSegment}));
    prizes.DoubleRewards();
    prizes.isUniqueLevelEarned = true;
    for (int spinsDone = 0; spinsDone < kSpinsPerCycle; ++spinsDone) {
        EXPECT_THAT(prizes.DrawTable(spinsDone), Not(Contains(kMultiplierSegment))) << spinsDone;
        EXPECT_THAT(prizes.DrawTable(spinsDone), Not(Contains(kUniqueLevelSegment))) << spinsDone;
    }
}

TEST(WheelCycle, SpinsComeBackAtTheResetTimeOrWhenTheTextIsUnreadable) {
    const Instant now = std::chrono::sys_days(2026y / 12 / 26);
    // The reset counts from its exact instant on. A stored count of 99 is cut to 6, and unreadable
    // text gives 0 spins done.
    const std::pair<std::string, int> cases[] = {{WheelCycle{4, now + 1s}.ToText(), 4},
                                                 {WheelCycle{6, now}.ToText(), 0},
                                                 {WheelCycle{99, now + 1h}.ToText(), 6},
                                                 {"3;tomorrow", 0},
                                                 {"3", 0},
                                                 {"", 0}};
    for (const auto& [text, spinsDone] : cases) EXPECT_EQ(WheelCycle::Parse(text).SpinsDoneAt(now), spinsDone) << text;
}

}  // namespace
}  // namespace lumarix
