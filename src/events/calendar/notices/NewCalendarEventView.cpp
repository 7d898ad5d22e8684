/*
 * Fills the event announcement and slides its main part into place. ShowView takes the picture and
 * sound from the current event's config, the title from the given id, and the timer colour from
 * whether this is the last day. Picture, title and timer are set before the popup opens; the sound
 * and the slide follow.
 */
#include "events/calendar/notices/NewCalendarEventView.h"

#include "core/flow/GameConfig.h"
#include "events/calendar/CalendarEventsController.h"
#include "events/calendar/CalendarEventsData.h"
#include "shell/sound/SoundManager.h"

namespace lumarix {
namespace {

constexpr double kHiddenY = -2500;
constexpr double kShownY = -120;
constexpr double kSlideSeconds = 1;

}  // namespace

NewCalendarEventView::NewCalendarEventView() : BlurPopup("NewCalendarEventView", Entrance::Fade) {
    HANDLE(OnPlayButtonClicked);
    HANDLE(OnNotNowButtonClicked);
}

void NewCalendarEventView::ShowView(int calendarEventId) {
    const CurrentCalendarEventData& art = *GameConfig::Instance->CurrentCalendarEventData;
    calendarEventImage.SetSprite(art.MainActiveSprite);
    titleText.SetText(CalendarEventTitle(calendarEventId));
    SetupTimerAnimation(CalendarEventsController::Instance->IsLastDay());

    Open();
    SoundManager::Instance->PlaySomeSoundOnce(art.MainSound);
    // A slide left over from an earlier showing would pull against the new one, which runs from
    // -2500 to -120.
    mainPartTransform.StopTweens();
    mainPartTransform.SetY(kHiddenY);
    mainPartTransform.TweenY(kShownY, kSlideSeconds);
}

void NewCalendarEventView::SetupTimerAnimation(bool isLastDay) {
    timerAnimation.Loop(isLastDay ? "Red_timer" : "Yellow_timer");
}

}  // namespace lumarix
