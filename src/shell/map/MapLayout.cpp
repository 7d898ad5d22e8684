/*
 * Computes every place on the map from a level's index, with the trail as a sine wave that climbs
 * at a steady rate. Segments, scenery and the rocket's path all build on TrailAt, so a change to
 * the wave moves them together.
 */
#include "shell/map/MapLayout.h"

#include <cmath>
#include <numbers>

namespace lumarix::MapLayout {
namespace {

constexpr double kLevelRise = 370;
constexpr double kSegmentHeight = kLevelRise * kIconsPerSegment;
constexpr double kRoomBelow = 780;
constexpr double kRoomAbove = 900;
constexpr double kSwing = 320;
// The trail is farthest right at level 2, in the middle at 4 and farthest left at 6.
constexpr int kLevelsPerWave = 8;

constexpr double kRocketLift = kCanvasSize.y * 0.05;
constexpr double kFlightFlatness = 2800;

// The two lists differ in length, so that the pairs take a long time to come round again.
constexpr std::string_view kWorlds[] = {"map/ringedPlanet", "map/stripedPlanet", "map/gardenPlanet", "map/galaxy",
                                        "map/candyPlanet",  "map/moon",          "map/lavaPlanet"};
// Seven worlds against five travellers repeat a pair after 35 bends, which is 140 levels.
constexpr std::string_view kTravellers[] = {"map/satellite", "map/comet", "map/saucer", "map/constellation",
                                            "map/asteroids"};
constexpr double kWorldSize = 680;
constexpr double kWorldAside = 330;
constexpr double kTravellerSize = 340;
constexpr double kTravellerAside = 510;

}  // namespace

// Both 20 and 25 levels give 3 segments: a full last segment would leave no icon beyond the final
// level.
int SegmentCountFor(int levelCount) { return levelCount / kIconsPerSegment + 1; }

double Height(int segmentCount) { return TrailAt(segmentCount * kIconsPerSegment - 1).y + kRoomAbove; }

// Rounds down, not towards zero, so a height of 500, below the first icon, gives -1 and not 0.
int SegmentAt(double y) { return static_cast<int>(std::floor((y - kRoomBelow) / kSegmentHeight)); }

double SegmentCentre(int segment) { return kRoomBelow + (segment + 0.5) * kSegmentHeight; }

Vec2 TrailAt(double level) {
    return {kSwing * std::sin(2 * std::numbers::pi * level / kLevelsPerWave), kRoomBelow + level * kLevelRise};
}

Vec2 GetTopPos(int level) { return TrailAt(level) + Vec2{0, kRocketLift}; }

std::vector<Vec2> FlightTo(int level, Vec2 from) {
    const Vec2 icon = TrailAt(level);
    const Vec2 top = GetTopPos(level);
    // Grows with the square of the distance: from level 0 to 1 it is about 67 units.
    const Vec2 bulge{0, (top - from).SquaredLength() / kFlightFlatness};
    return {Lerp(from, top, 0.1) + bulge, Lerp(from, icon, 0.8) - bulge, icon, top};
}

// A world fills the bay of every bend, and something small passes wherever the trail crosses the middle.
std::vector<Scenery> SceneryOf(int segment) {
    constexpr int kLevelsPerBend = kLevelsPerWave / 2;
    std::vector<Scenery> scenery;
    for (int level = segment * kIconsPerSegment; level < (segment + 1) * kIconsPerSegment; ++level) {
        const int bend = level / kLevelsPerBend;
        // Even bends swing right, so their scenery goes left. Level 2 has the trail at x 320 and
        // its world at -330.
        const double side = bend % 2 == 0 ? 1 : -1;
        const double y = TrailAt(level).y;
        // Even levels get a piece, except level 0, so a segment has at most five.
        if (level % kLevelsPerBend == kLevelsPerBend / 2)
            scenery.push_back({kWorlds[bend % std::size(kWorlds)], {-side * kWorldAside, y}, kWorldSize});
        else if (level % kLevelsPerBend == 0 && level > 0)
            scenery.push_back(
                {kTravellers[bend % std::size(kTravellers)], {-side * kTravellerAside, y}, kTravellerSize});
    }
    return scenery;
}

}  // namespace lumarix::MapLayout
