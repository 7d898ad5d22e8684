/*
 * Shows one won trophy: title, year and picture are set before the slide-in starts, and the sound
 * plays at once.
 */
#include "events/calendar/awards/TrophyPopup.h"

#include "core/flow/GameManager.h"
#include "events/calendar/CalendarEventsController.h"
#include "shell/sound/SoundManager.h"

namespace lumarix {

void TrophyPopup::Present(int calendarEventId, const Sprite& trophy, const AudioClip& sound) {
    const std::string year = GameManager::Instance->CurrentCalendarEventsInfo.GetYearByCalendarEventId(calendarEventId);
    titleText.SetText(CalendarEventTitle(calendarEventId) + " " + year);
    trophyImage.SetSprite(trophy);
    SlideIn();
    SoundManager::Instance->PlaySomeSoundOnce(sound);

    // Old tracks go now, so a repeated showing does not loop earlier confetti while it waits out
    // showDuration.
    confettiAnimation.ClearTracks();
    After(showDuration, [this] {
        confettiAnimation.Play("Explosion");
        confettiAnimation.QueueLoop("Idle");
    });
}

}  // namespace lumarix
