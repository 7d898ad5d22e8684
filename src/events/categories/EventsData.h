#pragma once

#include <string>
#include <vector>

#include "engine/scene/Sprite.h"

namespace lumarix {

/// One category. The code and the player record call categories events; they have nothing to do with the calendar.
struct EventData {
    /// Its name in analytics.
    std::string EventTitleDefault;
    Sprite ActiveImage;
    Sprite InactiveImage;
    Sprite CompleteImage;
    /// The task ids of its five levels.
    std::vector<int> EventTasks;
};

struct EventsData {
    static EventsData Load();

    /// By category index.
    std::vector<EventData> EventsList;
};

}  // namespace lumarix
