/*
 * Picks the medal sprite of the event and the medal sound, then leaves the title, the slide-in and
 * the delayed confetti to Present in the base class.
 */
#include "events/calendar/awards/WinTheMedalView.h"

#include "core/flow/GameConfig.h"
#include "events/calendar/CalendarEventsData.h"
#include "shell/sound/SoundManager.h"

namespace lumarix {

WinTheMedalView::WinTheMedalView() : TrophyPopup("WinTheMedalView") { HANDLE(OnContinueButtonClicked); }

void WinTheMedalView::ShowView(int calendarEventId) {
    const auto& trophies = GameConfig::Instance->CalendarEventsRewardsData->FindOrNeutral(calendarEventId);
    Present(calendarEventId, trophies.MedalMainSprite, SoundManager::Instance->collectMedalSound);
}

}  // namespace lumarix
