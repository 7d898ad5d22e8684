#pragma once

#include <span>

#include "engine/Geometry.h"

namespace lumarix {

/// The geometry of a ring. Angles are degrees, counter-clockwise from the bottom, where answers are read.
namespace RingAngles {

inline constexpr int kFullTurn = 360;

/// From -180 to 180; 0 for the centre itself.
double SignedAngle(Vec2 point);
/// The same direction, from 0 up to 360.
double Wrapped(double angle);
/// Above -180 and up to 180.
double ShortestTurn(double from, double to);
/// In whole degrees, so a count that does not divide the circle leaves a wider last gap.
double StepBetween(int cellCount);
Vec2 PlaceAt(double angle, double radius);
/// The cell nearest the bottom of a ring at that rotation, the earlier of two equally near; -1 when there is none.
int NearestCell(double rotation, int cellCount, int leftOut = -1);

/// A curve through points (time, value) in order of time, straight between them and level beyond them.
double EvaluateCurve(std::span<const Vec2> curve, double time);

}  // namespace RingAngles

}  // namespace lumarix
