#pragma once

#include <string_view>
#include <vector>

#include "engine/Geometry.h"

/// Where things lie on the level map, measured from the middle of its bottom edge. All of it follows from a level's
/// index, so any stretch of the map can be built, or flown to, without the rest.
namespace lumarix::MapLayout {

inline constexpr int kIconsPerSegment = 10;

struct Scenery {
    std::string_view art;
    Vec2 position;
    double size = 0;
};

/// Enough for every level and one icon beyond, where the rocket rests once all are done.
int SegmentCountFor(int levelCount);
double Height(int segmentCount);
/// The segment that reaches this height; it may lie beyond either end of the map.
int SegmentAt(double y);
double SegmentCentre(int segment);

/// A whole number gives the centre of that level's icon, and a fraction a point of the trail between two.
Vec2 TrailAt(double level);
/// Where the rocket stands on a level.
Vec2 GetTopPos(int level);
/// The waypoints of the rocket's flight: over a hump, through a dip, and up through the icon. Longer flights swing
/// wider.
std::vector<Vec2> FlightTo(int level, Vec2 from);

std::vector<Scenery> SceneryOf(int segment);

}  // namespace lumarix::MapLayout
