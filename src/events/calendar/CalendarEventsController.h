#pragma once

#include <optional>
#include <string>

#include "core/model/CalendarEventsInfo.h"
#include "engine/Routine.h"
#include "engine/Singleton.h"

namespace lumarix {

/// Decides at each start-up which calendar event runs, and sees it to its end. While the game is open an event can
/// end, and begin only as the events unlock.
class CalendarEventsController : public Singleton<CalendarEventsController> {
public:
    void Init();
    void CheckCalendarEventIsActive();
    void StartCalendarEvent(const CalendarEventsInfoItem& calendarEventsInfoItem);
    /// The player has just played enough levels: the event of the day, if any, starts now, and the calendar tab shows
    /// it. The tab is left for the player to open.
    void OnEventsUnlocked();
    /// Resets the event's levels. Energy and trophies stay.
    void StopCalendarEvent();
    void SetCurrentCalendarEventSprites(int calendarEventId, const std::string& localizationKey);
    void TurnCalendarEventsBlocks();
    void UpdateUITimesForCalendarEvent() const;
    bool IsLastDay() const;

    /// The saved state of the running event: started, medal won or cup won.
    int ActiveEventState() const;

    bool isCalendarEventActive = false;
    std::optional<CalendarEventsInfoItem> activeCalendarEventsInfo;
    LocalTime activeCalendarEventEndDate;

private:
    void Begin(const CalendarEventsInfoItem& event);
    void RecordStart(const CalendarEventsInfoItem& event);
    Routine JobRoutine();
    void RunJobPass();

    RoutineHandle jobHandle{Segment::Slow};
};

/// The translated title of an event of the current schedule.
std::string CalendarEventTitle(int calendarEventId);

}  // namespace lumarix
