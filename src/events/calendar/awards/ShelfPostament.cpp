/*
 * Shows one past event's cup or medal as a button that opens the matching view. Activate empties
 * the slot, looks the event up and fills it in; the click handlers then use the id it stored.
 */
#include "events/calendar/awards/ShelfPostament.h"

#include "core/flow/GameConfig.h"
#include "core/flow/GameManager.h"
#include "core/model/PlayerSavesData.h"
#include "engine/Log.h"
#include "events/calendar/CalendarEventsController.h"
#include "events/calendar/CalendarEventsData.h"
#include "events/calendar/awards/WinTheCupView.h"
#include "events/calendar/awards/WinTheMedalView.h"
#include "shell/sound/SoundManager.h"
#include "shell/views/ViewsManager.h"

namespace lumarix {

ShelfPostament::ShelfPostament(Node& parent) : Component("ShelfPostament", parent) {
    HANDLE(OnMedalClicked);
    HANDLE(OnCupClicked);
}

void ShelfPostament::Activate(int calendarEventId, int state) {
    // Clearing first means that both error returns below leave an empty slot rather than the
    // trophy of an earlier event.
    Deactivate();
    currentCalendarEventId = calendarEventId;
    // The title comes from the current schedule and the art from the rewards table, so the event
    // must be in both.
    if (!GameManager::Instance->CurrentCalendarEventsInfo.CalendarEvents.contains(calendarEventId))
        return Log::Error("ShelfPostament.Activate error: the schedule has no event {0}", calendarEventId);
    // Uses Find rather than FindOrNeutral, so that missing art is logged instead of shown as a
    // neutral trophy.
    const CalendarEventRewardsData* trophies = GameConfig::Instance->CalendarEventsRewardsData->Find(calendarEventId);
    if (!trophies) return Log::Error("ShelfPostament: CalendarEventsRewardsData not found for Id {0}", calendarEventId);

    cupImage.SetSprite(trophies->CupMainSprite);
    medalImage.SetSprite(trophies->MedalMainSprite);
    // At most one button shows, and a state of started shows neither, nor a title.
    cupButton.SetActive(state == kCalendarEventCupWon);
    medalButton.SetActive(state == kCalendarEventMedalWon);
    if (state != kCalendarEventStarted) calendarEventText.SetText(CalendarEventTitle(calendarEventId));
}

void ShelfPostament::Deactivate() {
    cupButton.SetActive(false);
    medalButton.SetActive(false);
    calendarEventText.SetText("");
}

void ShelfPostament::OnMedalClicked() {
    SoundManager::Instance->PlayClickSound();
    Views().winTheMedalView->ShowView(currentCalendarEventId);
}

void ShelfPostament::OnCupClicked() {
    SoundManager::Instance->PlayClickSound();
    Views().winTheCupView->ShowView(currentCalendarEventId);
}

}  // namespace lumarix
