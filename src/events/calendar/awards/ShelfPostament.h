#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Items.h"

namespace lumarix {

/// A place on a shelf for the medal or cup of a past event.
class ShelfPostament final : public Component {
public:
    explicit ShelfPostament(Node& parent);

    void Activate(int calendarEventId, int state);
    void Deactivate();

private:
    void OnMedalClicked();
    void OnCupClicked();

    Node& cupButton = Find("cupButton");
    Node& medalButton = Find("medalButton");
    Image& cupImage = Find("cupImage");
    Image& medalImage = Find("medalImage");
    Label& calendarEventText = Find("calendarEventText");
    int currentCalendarEventId = 0;
};

}  // namespace lumarix
