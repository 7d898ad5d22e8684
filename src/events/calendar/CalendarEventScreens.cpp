/*
 * Closes the popups of a calendar event and then, if a level of Type3 is being played, the popups
 * over it and the game view itself.
 */
#include "events/calendar/CalendarEventScreens.h"

#include "events/calendar/awards/CalendarEventsAwardsPopup.h"
#include "events/calendar/energy/EnergyReceiveView.h"
#include "events/calendar/energy/EnergyRestoredView.h"
#include "events/calendar/energy/MoreEnergyView.h"
#include "events/calendar/notices/NewCalendarEventView.h"
#include "play/offers/HintView.h"
#include "play/reports/IssuesView.h"
#include "play/results/ResultType3View.h"
#include "play/screen/GameView.h"
#include "shell/views/ViewsManager.h"

namespace lumarix {
namespace {

// The fold runs from left to right, so popups close in the order given, and inactive ones are
// skipped.
void CloseIfOpen(auto*... popups) {
    const auto close = [](auto& popup) {
        if (popup.IsActive()) popup.CloseView();
    };
    (close(*popups), ...);
}

}  // namespace

void CloseCalendarEventScreens() {
    const ViewsManager& views = Views();
    views.moreEnergyView->Dismiss();
    CloseIfOpen(views.energyReceiveView, views.energyRestoredView, views.newCalendarEventView,
                views.calendarEventsAwardsPopup);
    // A level of another type does not belong to the event, so it stays open.
    if (views.gameView->currentLevelType != LevelType::Type3 || !views.gameView->IsActive()) return;

    CloseIfOpen(views.hintView, views.issuesView, views.resultType3View);
    views.gameView->CloseView(/*onlyGameViewContainer=*/false);
}

}  // namespace lumarix
