#pragma once

#include <memory>
#include <vector>

#include "shell/map/LevelIcon.h"

namespace lumarix {

/// Ten level icons of the map, and the scenery beside them.
class MapSegment final : public Component {
public:
    MapSegment(Node& parent, int number);

    void ConfigureIcons();
    /// `index` counts from the start of the map.
    void ConfigureIcon(int index);

private:
    void PlaceScenery(int number);

    const int firstIndex;
    std::vector<std::unique_ptr<LevelIcon>> levelIcons;
};

}  // namespace lumarix
