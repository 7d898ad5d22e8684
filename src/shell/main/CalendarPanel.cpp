/*
 * Decides which block the calendar tab shows, from the number of cards in the player record and
 * the controller's active flag. Only the block that becomes visible is refilled.
 */
#include "shell/main/CalendarPanel.h"

#include "core/flow/GameConfig.h"
#include "core/flow/SavesController.h"
#include "events/calendar/CalendarEventsController.h"

namespace lumarix {

CalendarPanel::CalendarPanel(Component& view, CalendarEventMapController& eventMap)
    : badge(view, "calendarEventsNotificationIcon"),
      activeBlock(view, eventMap),
      notActiveBlock(view),
      calendarEventsTabDefaultBlock(view.Find("calendarEventsTabDefaultBlock")),
      calendarEventsTabNotActiveBlock(view.Find("calendarEventsTabNotActiveBlock")),
      calendarEventsTabActiveBlock(view.Find("calendarEventsTabActiveBlock")) {}

void CalendarPanel::UpdateCalendarEventTab() {
    const CalendarEventsController& events = *CalendarEventsController::Instance;
    // Reaching the configured count is enough: if it is 10, the tenth card unlocks the events.
    const bool isUnlocked = std::ssize(SavesController::playerSavesData.Cards) >=
                            GameConfig::Instance->Config.countOfCardsFromCalendarEventCanStart;
    // A running event stays behind the locked block until the player has enough cards.
    const bool isRunning = isUnlocked && events.isCalendarEventActive;

    calendarEventsTabDefaultBlock.SetActive(!isUnlocked);
    calendarEventsTabActiveBlock.SetActive(isRunning);
    calendarEventsTabNotActiveBlock.SetActive(isUnlocked && !isRunning);
    if (isRunning)
        activeBlock.UpdateCalendarEventsActiveBlock();
    else if (isUnlocked)
        notActiveBlock.UpdateCalendarEventsNotActiveBlock();
    // The badge counts 1 while an event runs and its cup is not yet won.
    badge.Show(isRunning && events.ActiveEventState() != kCalendarEventCupWon ? 1 : 0);
}

}  // namespace lumarix
