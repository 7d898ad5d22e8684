/*
 * Computes the wheel's angle for a given time, as an angle that falls while the wheel turns. The
 * constructor fixes the stop angle first and then picks the slowdown time that leads exactly
 * there.
 */
#include "events/wheel/WheelSpin.h"

#include <algorithm>
#include <cmath>

#include "events/wheel/WheelPrizes.h"

namespace lumarix {
namespace {

constexpr double rotationSpeed = 720;  // degrees a second
constexpr double accelerationTime = 0.5;
constexpr double rotationTimeMaxSpeed = 0.8;
constexpr int numberOfSpins = 2;

constexpr double kFullTurn = 360;
constexpr double kSegmentWidth = kFullTurn / kWheelSegments;
// Must stay below half a segment, 22.5, or the wheel would stop on the neighbour.
constexpr double kOffCentre = 7;  // a wheel that stops dead centre looks rigged
constexpr double kSlowdownStart = accelerationTime + rotationTimeMaxSpeed;

double Wrapped(double angle) { return angle - kFullTurn * std::floor(angle / kFullTurn); }

double TurnedBeforeSlowdown(double elapsed) {
    const double speedingUp = std::min(elapsed, accelerationTime);
    return rotationSpeed * (speedingUp * speedingUp / (2 * accelerationTime) + elapsed - speedingUp);
}

double SlowdownTime(double startAngle, double stopAngle) {
    const double angle = Wrapped(startAngle - TurnedBeforeSlowdown(kSlowdownStart));
    // Even braking covers half of speed times time, hence the 2. From 0 to segment 0: 756 degrees
    // go by before the slowdown, leaving 324, so 324 - 29.5 + 720 = 1014.5 degrees take about 2.82
    // seconds.
    return 2 * (angle - stopAngle + kFullTurn * numberOfSpins) / rotationSpeed;
}

}  // namespace

WheelSpin::WheelSpin(double startAngle, int segment)
    : startAngle(startAngle),
      randomAngle(kSegmentWidth * (segment + 0.5) + kOffCentre),
      slowdownTime(SlowdownTime(startAngle, randomAngle)) {}

double WheelSpin::Length() const { return kSlowdownStart + slowdownTime; }

double WheelSpin::AngleAt(double elapsed) const {
    if (elapsed < kSlowdownStart) return Wrapped(startAngle - TurnedBeforeSlowdown(elapsed));
    const double left = std::max(0.0, Length() - elapsed);
    return Wrapped(randomAngle + rotationSpeed * left * left / (2 * slowdownTime));
}

}  // namespace lumarix
