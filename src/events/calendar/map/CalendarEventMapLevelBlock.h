/*
 * Joins a level's icon and its two reward blocks under one scene node, and refreshes all three
 * together when the map is set up.
 */
#pragma once

#include "events/calendar/map/CalendarEventMapController.h"
#include "events/calendar/map/CalendarEventMapLevelIconBlock.h"
#include "events/calendar/map/CalendarEventMapLevelRewardBlock.h"

namespace lumarix {

/// One row of the event map: a level between its two rewards.
class CalendarEventMapLevelBlock {
public:
    CalendarEventMapLevelBlock(Node& rect, int levelBlockIndex, CalendarEventMapController& map)
        : rect(rect), levelBlockIndex(levelBlockIndex), calendarEventMapController(map) {}

    void Setup() {
        icon.Setup();
        goldPassReward.Setup();
        freeReward.Setup();
    }

    // Declaration order matters: the icon and the rewards below are initialized from these three
    // members, so these must stay above them.
    Node& rect;
    const int levelBlockIndex;
    CalendarEventMapController& calendarEventMapController;
    CalendarEventMapLevelIconBlock icon{rect, levelBlockIndex,
                                        calendarEventMapController.calendarEventMapLevelResources};

private:
    // Each reward gets the row while it is still being built, and its constructor reads
    // levelBlockIndex, which is already set.
    CalendarEventMapLevelRewardBlock goldPassReward{rect, CalendarEventMapLevelRewardBlock::kGoldPass, *this};
    CalendarEventMapLevelRewardBlock freeReward{rect, CalendarEventMapLevelRewardBlock::kFree, *this};
};

}  // namespace lumarix
