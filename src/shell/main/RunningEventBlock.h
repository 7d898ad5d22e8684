/*
 * Holds references to the view, its items and the event map, so all of them must outlive the
 * block. The items are looked up by name once, while the block is built, and the public updates
 * then write to them: one refreshes the whole tab, the other the energy count alone.
 */
#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Items.h"

namespace lumarix {

class CalendarEventMapController;

/// The calendar tab while an event runs: its header, timer, energy, progress and awards, over the event's map.
class RunningEventBlock {
public:
    RunningEventBlock(Component& view, CalendarEventMapController& eventMap);

    void UpdateCalendarEventsActiveBlock();
    void SetEnergyCount();

private:
    void SetupCalendarEventTimerAnimation(bool isLastDay);

    void OnClickCalendarEventTimerButton();
    void OnBackToBottomActiveCalendarEventMapClicked();
    void OnClickInformationButtonCalendarEventsTab();
    void OnBuyEnergyClicked();

    // Must stay ahead of the items below, because members are initialised in declaration order and
    // each lookup goes through it.
    Component& view;
    CalendarEventMapController& eventMap;
    Image& background = view.Find("calendarEventActiveBlockBackground");
    Image& headerImage = view.Find("calendarEventHeaderImage");
    Label& titleText = view.Find("calendarEventTitleText");
    Rig& timerIconAnimation = view.Find("timerIconAnimation");
    Label& energyCounter = view.Find("energyCounter");
    Label& progressLevelText = view.Find("calendarEventProgressBarLevelText");
    Plate& progressFill = view.Find("calendarEventProgressBarFillImage");
    Image& medalImage = view.Find("calendarEventRewardBlockMedalImage");
    Image& cupImage = view.Find("calendarEventRewardBlockCupImage");
};

}  // namespace lumarix
