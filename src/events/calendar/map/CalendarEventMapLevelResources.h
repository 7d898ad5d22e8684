#pragma once

#include "engine/scene/Sprite.h"

namespace lumarix {

/// The pictures that the rows of the event map switch between.
struct CalendarEventMapLevelResources {
    Sprite BackgroundWaterDefault = Sprite::Art("calendar/water");
    Sprite BackgroundWaterCurrentLevel = Sprite::Art("calendar/waterCurrent");
    Sprite MessageBubbleLeft = Sprite::Art("calendar/bubbleLeft");
    Sprite MessageBubbleRight = Sprite::Art("calendar/bubbleRight");
};

}  // namespace lumarix
