/*
 * Fills the calendar tab from the running event and opens the popups behind its buttons. A full
 * update reads the event from its controller, the art from the game config and the energy from the
 * save, then hands the event id to the map. The button handlers stay apart from that and go
 * straight to the shared views.
 */
#include "shell/main/RunningEventBlock.h"

#include "core/flow/GameConfig.h"
#include "core/flow/GameManager.h"
#include "core/flow/SavesController.h"
#include "events/calendar/CalendarEventsController.h"
#include "events/calendar/CalendarEventsData.h"
#include "events/calendar/awards/CalendarEventsAwardsPopup.h"
#include "events/calendar/energy/MoreEnergyView.h"
#include "events/calendar/map/CalendarEventMapController.h"
#include "events/calendar/notices/HowToPlayView.h"
#include "events/calendar/notices/NewCalendarEventView.h"
#include "shell/views/ViewsManager.h"

namespace lumarix {
namespace {

// A double, so that the division for the progress bar gives a fraction and not a whole number.
constexpr double kAnswersPerEvent = kCalendarEventLevelCount * kRoundsPerLevel;

}  // namespace

RunningEventBlock::RunningEventBlock(Component& view, CalendarEventMapController& eventMap)
    : view(view), eventMap(eventMap) {
    view.HANDLE(OnClickCalendarEventTimerButton);
    view.HANDLE(OnBackToBottomActiveCalendarEventMapClicked);
    view.HANDLE(OnClickInformationButtonCalendarEventsTab);
    view.HANDLE(OnBuyEnergyClicked);
}

void RunningEventBlock::UpdateCalendarEventsActiveBlock() {
    const CalendarEventsController& events = *CalendarEventsController::Instance;
    // An event must be running here: value() throws on an empty optional.
    const int id = events.activeCalendarEventsInfo.value().Id;
    titleText.SetText(CalendarEventTitle(id));
    SetupCalendarEventTimerAnimation(events.IsLastDay());

    const CurrentCalendarEventData& art = *GameConfig::Instance->CurrentCalendarEventData;
    headerImage.SetSprite(art.HeaderSprite);
    medalImage.SetSprite(art.MedalMainSprite);
    cupImage.SetSprite(art.CupMainSprite);
    background.SetSprite(art.BackgroundMapSprite);

    SetEnergyCount();
    // The index counts from 0 and the label from 1, so index 4 reads as 5.
    progressLevelText.SetNumber(eventMap.GetCurrentCalendarEventLevelIndex() + 1);
    progressFill.SetFillAmount(GameManager::Instance->GetCountOfCalendarEventCorrectAswersPassed() / kAnswersPerEvent);
    eventMap.Setup(id);
}

void RunningEventBlock::SetEnergyCount() { energyCounter.SetNumber(SavesController::playerSavesData.Energy); }

void RunningEventBlock::SetupCalendarEventTimerAnimation(bool isLastDay) {
    // Drops the track of an earlier update, so that only the colour chosen now keeps looping.
    timerIconAnimation.ClearTracks();
    timerIconAnimation.Loop(isLastDay ? "Red_timer" : "Yellow_timer");
}

void RunningEventBlock::OnClickCalendarEventTimerButton() {
    // A tap with no event set does nothing, whereas the full update relies on there being one.
    if (const auto& event = CalendarEventsController::Instance->activeCalendarEventsInfo)
        Views().newCalendarEventView->ShowView(event->Id);
}

void RunningEventBlock::OnBackToBottomActiveCalendarEventMapClicked() { Views().calendarEventsAwardsPopup->ShowView(); }

void RunningEventBlock::OnClickInformationButtonCalendarEventsTab() { Views().howToPlayView->ShowView(); }

void RunningEventBlock::OnBuyEnergyClicked() { Views().moreEnergyView->ShowView(); }

}  // namespace lumarix
