/*
 * ShowView looks up the event's art and hands the cup sprite and the achievement sound to Present,
 * which does the titling, the slide-in and the confetti.
 */
#include "events/calendar/awards/WinTheCupView.h"

#include "core/flow/GameConfig.h"
#include "events/calendar/CalendarEventsData.h"
#include "shell/sound/SoundManager.h"

namespace lumarix {

WinTheCupView::WinTheCupView() : TrophyPopup("WinTheCupView") { HANDLE(OnCollectButtonClicked); }

void WinTheCupView::ShowView(int calendarEventId) {
    const auto& trophies = GameConfig::Instance->CalendarEventsRewardsData->FindOrNeutral(calendarEventId);
    Present(calendarEventId, trophies.CupMainSprite, SoundManager::Instance->achievementUnlockedSound);
}

}  // namespace lumarix
