/*
 * Fills the trophy cabinet from the running event and the saved trophies each time before it
 * opens, so that it shows the present state.
 */
#include "events/calendar/awards/CalendarEventsAwardsPopup.h"

#include "events/calendar/CalendarEventsController.h"

namespace lumarix {

CalendarEventsAwardsPopup::CalendarEventsAwardsPopup() : SplitPopup("CalendarEventsAwardsPopup") {
    HANDLE(OnCloseButtonClicked);
}

void CalendarEventsAwardsPopup::ShowView() {
    SetupView();
    Open();
}

void CalendarEventsAwardsPopup::SetupView() {
    const auto& running = CalendarEventsController::Instance->activeCalendarEventsInfo;
    if (running)
        mainShelfPostamentActiveBlock.SetupIfActive(running->Id);
    else
        mainShelfPostamentActiveBlock.SetupIfNotActive();
    // An id of 0 stands for no running event, as it does in the saves.
    shelfPostamentsActiveBlock.Fill(running ? running->Id : 0);
}

}  // namespace lumarix
