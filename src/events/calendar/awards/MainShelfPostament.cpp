/*
 * Shows the running event's title with either its cup or its medal, chosen by the saved state.
 */
#include "events/calendar/awards/MainShelfPostament.h"

#include "core/flow/GameConfig.h"
#include "core/flow/SavesController.h"
#include "events/calendar/CalendarEventsController.h"
#include "events/calendar/CalendarEventsData.h"

namespace lumarix {
namespace {

constexpr double kNotYetWonAlpha = 0.5;

}  // namespace

void MainShelfPostament::SetupIfActive(int calendarEventId) {
    calendarEventText.SetText(CalendarEventTitle(calendarEventId));
    const int* state = SavesController::playerSavesData.CalendarEventsCompletedState.Find(calendarEventId);
    // Past this check the state is started, medal won or cup won, which the lines below rely on.
    if (!state || *state < kCalendarEventStarted || *state > kCalendarEventCupWon) return;

    // This art belongs to the running event, so the id passed in has to be that event's.
    const CurrentCalendarEventData& art = *GameConfig::Instance->CurrentCalendarEventData;
    cupImage.SetSprite(art.CupMainSprite);
    // The cup stands for two states, faint when started and solid when won; a medal takes its
    // place.
    cupImage.SetActive(*state != kCalendarEventMedalWon);
    cupImage.SetAlpha(*state == kCalendarEventCupWon ? 1 : kNotYetWonAlpha);
    medalImage.SetSprite(art.MedalMainSprite);
    medalImage.SetActive(*state == kCalendarEventMedalWon);
}

void MainShelfPostament::SetupIfNotActive() {
    cupImage.SetActive(false);
    medalImage.SetActive(false);
    calendarEventText.SetText("");
}

}  // namespace lumarix
