#pragma once

#include "shell/main/BetweenEventsBlock.h"
#include "shell/main/RunningEventBlock.h"
#include "shell/main/TabBadge.h"

namespace lumarix {

/// The main screen's calendar tab. It shows one of three blocks: events still locked, one running, or none running.
class CalendarPanel {
public:
    CalendarPanel(Component& view, CalendarEventMapController& eventMap);

    void UpdateCalendarEventTab();

    TabBadge badge;
    RunningEventBlock activeBlock;

private:
    BetweenEventsBlock notActiveBlock;
    Node& calendarEventsTabDefaultBlock;
    Node& calendarEventsTabNotActiveBlock;
    Node& calendarEventsTabActiveBlock;
};

}  // namespace lumarix
