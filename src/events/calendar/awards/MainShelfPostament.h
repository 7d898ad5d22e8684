#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Items.h"

namespace lumarix {

/// The place of the running event's trophy, where a faint cup stands until something is won.
class MainShelfPostament final : public Component {
public:
    explicit MainShelfPostament(Node& parent) : Component("MainShelfPostament", parent) {}

    void SetupIfActive(int calendarEventId);
    void SetupIfNotActive();

private:
    Image& cupImage = Find("cupImage");
    Image& medalImage = Find("medalImage");
    Label& calendarEventText = Find("calendarEventText");
};

}  // namespace lumarix
