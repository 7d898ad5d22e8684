/*
 * Stateless arithmetic for placing, turning and settling the cells of a ring, and for easing a
 * turn.
 */
#include "play/rings/RingAngles.h"

#include <algorithm>
#include <cmath>

namespace lumarix::RingAngles {

// The quarter turn moves zero to the bottom: (0, -1) gives 0 and (1, 0) gives 90.
double SignedAngle(Vec2 point) {
    constexpr double kLeastLength = 1e-5;
    return point.Length() < kLeastLength ? 0 : Vec2{-point.y, point.x}.Angle();
}

double Wrapped(double angle) {
    const double wrapped = angle - std::floor(angle / kFullTurn) * kFullTurn;
    return wrapped < kFullTurn ? wrapped : 0;  // a hair below zero rounds to a whole turn
}

// From 350 to 10 is 20, and back is -20.
double ShortestTurn(double from, double to) {
    const double turn = Wrapped(to - from);
    return turn > kFullTurn / 2 ? turn - kFullTurn : turn;
}

// Integer division: 7 cells give 51, leaving a last gap of 54. The count must not be zero.
double StepBetween(int cellCount) { return kFullTurn / cellCount; }

Vec2 PlaceAt(double angle, double radius) { return Vec2{0, -radius}.Rotated(angle); }

int NearestCell(double rotation, int cellCount, int leftOut) {
    // A cell is at the bottom when the ring has turned back by its own angle.
    const auto distance = [=](int cell) { return std::abs(ShortestTurn(rotation, -cell * StepBetween(cellCount))); };
    int nearest = -1;
    for (int cell = 0; cell < cellCount; ++cell)
        if (cell != leftOut && (nearest < 0 || distance(cell) < distance(nearest))) nearest = cell;
    return nearest;
}

// Needs at least one point.
double EvaluateCurve(std::span<const Vec2> curve, double time) {
    const auto next = std::ranges::upper_bound(curve, time, {}, &Vec2::x);
    if (next == curve.begin()) return curve.front().y;
    if (next == curve.end()) return curve.back().y;
    const Vec2 before = *(next - 1);
    return Lerp(before.y, next->y, (time - before.x) / (next->x - before.x));
}

}  // namespace lumarix::RingAngles
