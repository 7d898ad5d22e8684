/*
 * Keeps one calendar event running from its start to its end. A start goes through Begin, which
 * either resumes the event named in the saves or stops the old one and records the new. From then
 * on JobRoutine recovers energy, refreshes the timers and calls StopCalendarEvent once the end has
 * passed. The active flag, the event's copy and its end date change together, and the saved active
 * id has to agree with them.
 */
#include "events/calendar/CalendarEventsController.h"

#include "core/flow/GameConfig.h"
#include "core/flow/GameManager.h"
#include "core/flow/SavesController.h"
#include "engine/Clock.h"
#include "engine/Log.h"
#include "events/calendar/CalendarEventScreens.h"
#include "events/calendar/CalendarEventsData.h"
#include "events/calendar/CalendarRules.h"
#include "events/calendar/energy/MoreEnergyView.h"
#include "events/calendar/notices/NewCalendarEventView.h"
#include "services/analytics/FirebaseAnalyticsPlugin.h"
#include "shell/localization/LocalizationController.h"
#include "shell/main/MainView.h"
#include "shell/notifications/NotificationsManager.h"
#include "shell/views/ViewsManager.h"

namespace lumarix {
namespace {

// In seconds, which lets the countdown texts move with each second.
constexpr double kJobPeriod = 1;

PlayerSavesData& Saves() { return SavesController::playerSavesData; }

// Gives null while the player has too few cards, or when no event runs here and now. The pointer
// leads into the current schedule, so Begin takes a copy of what it needs.
const CalendarEventsInfoItem* FindQualifyingEvent() {
    if (std::ssize(Saves().Cards) < GameConfig::Instance->Config.countOfCardsFromCalendarEventCanStart) return nullptr;
    return FindRunningEvent(GameManager::Instance->CurrentCalendarEventsInfo, Clock::LocalNow(),
                            LocalizationController::Instance->CurrentCountryCode);
}

void CancelEventNotifications() {
    NotificationsManager& notifications = *NotificationsManager::Instance;
    // Notification numbers start at 1, so the count itself is the last of them.
    for (int number = 1; number <= kCalendarEventNotificationCount; ++number)
        notifications.TryToRemoveScheduledNotificationByType(CalendarEventNotification(number));
    notifications.TryToRemoveScheduledNotificationByType(LocalNotificationType::EnergyFullyRecovered);
}

}  // namespace

void CalendarEventsController::Init() {
    CheckCalendarEventIsActive();
    if (isCalendarEventActive) {
        // This needs the check above to have settled the active flag, and it comes after any
        // StopCalendarEvent, which would cancel the notification again.
        NotificationsManager::Instance->TryToScheduleEnergyFullyRecoveredNotification();
        if (IsLastDay()) Views().newCalendarEventView->ShowView(activeCalendarEventsInfo->Id);
    }
    jobHandle.Start(JobRoutine());
}

void CalendarEventsController::CheckCalendarEventIsActive() {
    if (const CalendarEventsInfoItem* event = FindQualifyingEvent()) return StartCalendarEvent(*event);

    // An event outlives a restart, unless the restart brought a record that is not playing it.
    const int runningId = isCalendarEventActive ? activeCalendarEventsInfo->Id : 0;
    // After a restart nothing runs in memory, so the running id is 0. A saved id of 7 then differs
    // and is cleared, while a saved 0 needs no work. An event running as 7 with 7 saved is left
    // for RunJobPass to end.
    if (Saves().CalendarEventActiveId != runningId) StopCalendarEvent();
}

void CalendarEventsController::StartCalendarEvent(const CalendarEventsInfoItem& calendarEventsInfoItem) {
    Begin(calendarEventsInfoItem);
    Views().mainView->OnTab3Clicked();
}

void CalendarEventsController::OnEventsUnlocked() {
    // A running event gives null here, so it is not begun twice, but the tab below is updated in
    // either case.
    if (const CalendarEventsInfoItem* event = isCalendarEventActive ? nullptr : FindQualifyingEvent()) {
        Begin(*event);
        NotificationsManager::Instance->TryToScheduleEnergyFullyRecoveredNotification();
    }
    Views().mainView->UpdateCalendarEventTab();
}

// The event must not be a reference to activeCalendarEventsInfo, because StopCalendarEvent resets
// that before it is assigned here.
void CalendarEventsController::Begin(const CalendarEventsInfoItem& event) {
    const bool isResumed = Saves().CalendarEventActiveId == event.Id;
    // Has to come before the fields are set, as it clears the same fields and the saved id.
    if (!isResumed) StopCalendarEvent();
    isCalendarEventActive = true;
    activeCalendarEventsInfo = event;
    activeCalendarEventEndDate = event.GetEndDate();
    // An event that is resumed but has no completed state is recorded too, so that a running event
    // has an entry for ActiveEventState to find.
    if (!isResumed || !Saves().CalendarEventsCompletedState.contains(event.Id)) RecordStart(event);

    // The art changes first, so that a refresh of the tab finds the new event's pictures.
    SetCurrentCalendarEventSprites(event.Id, event.LocalizationKey);
    TurnCalendarEventsBlocks();
    UpdateUITimesForCalendarEvent();
    Log::Info("Calendar event is active: {0} until {1}", event.Id, ToText(activeCalendarEventEndDate));
}

void CalendarEventsController::RecordStart(const CalendarEventsInfoItem& event) {
    PlayerSavesData& saves = Saves();
    const bool isFirstStart = !saves.CalendarEventsCompletedState.contains(event.Id);
    if (isFirstStart) {
        // Energy is filled only at the first start; an event that comes back leaves it as it is.
        saves.Energy = GameConfig::Instance->Config.baseEnergy;
        saves.CalendarEventsCompletedState[event.Id] = kCalendarEventStarted;
    }
    // Also for an event that comes back, or the next start-up would take it for a new one and reset its levels.
    saves.CalendarEventActiveId = event.Id;
    saves.CalendarEventActiveLocalizationKey = event.LocalizationKey;
    SavesController::SavePlayerData(true);
    // The save above is needed for each recorded start, but the energy update and the analytics
    // event belong to the first one only.
    if (!isFirstStart) return;

    GameManager::Instance->ExpendablesUpdated();
    FirebaseAnalyticsPlugin::Instance->LogEventCalendarEventUnlock(event.Id, event.LocalizationKey);
    Log::Info("First start of calendar event with Id: {0}", event.Id);
}

void CalendarEventsController::StopCalendarEvent() {
    // Begin also calls this when nothing was running, for instance at a first start, and then no
    // screens are closed. The flag is already down when they do close.
    const bool wasRunning = std::exchange(isCalendarEventActive, false);
    Saves().CalendarEventActiveId = 0;
    Saves().CalendarEventActiveLocalizationKey.clear();
    SavesController::ResetCalendarEventSavesFields();
    SavesController::SavePlayerData(true);
    activeCalendarEventsInfo.reset();
    // With the end set to now, IsLastDay is true although nothing runs, which is why Init looks at
    // the active flag first.
    activeCalendarEventEndDate = Clock::LocalNow();

    if (wasRunning) CloseCalendarEventScreens();
    TurnCalendarEventsBlocks();
    Log::Info("Stop calendar event");
    CancelEventNotifications();
}

void CalendarEventsController::SetCurrentCalendarEventSprites(int calendarEventId, const std::string& localizationKey) {
    const GameConfig& design = *GameConfig::Instance;
    // The look is found by key and the trophies by id, each with its own neutral fallback, so an
    // event may have themed pictures and neutral trophies.
    design.CurrentCalendarEventData->SetFrom(design.CalendarEventsData->FindOrNeutral(localizationKey),
                                             design.CalendarEventsRewardsData->FindOrNeutral(calendarEventId));
}

void CalendarEventsController::TurnCalendarEventsBlocks() {
    MainView& mainView = *Views().mainView;
    if (mainView.currentActiveTab == MainViewTab::CalendarEvents) mainView.UpdateCalendarEventTab();
}

void CalendarEventsController::UpdateUITimesForCalendarEvent() const {
    const std::string text = RemainingTimeText(activeCalendarEventEndDate - Clock::LocalNow(),
                                               Translate(LocalizationKeys::DaysAbbreviationText_Common));
    Views().mainView->calendarEventTimerText.SetText(text);
    Views().newCalendarEventView->timerText.SetText(text);
}

bool CalendarEventsController::IsLastDay() const {
    // Counts 24 hours back from the end, not calendar days: for an end at 18:00 on Sunday it turns
    // true just after 18:00 on Saturday.
    return activeCalendarEventEndDate - Clock::LocalNow() < std::chrono::days(1);
}

int CalendarEventsController::ActiveEventState() const {
    const int* state =
        isCalendarEventActive ? Saves().CalendarEventsCompletedState.Find(activeCalendarEventsInfo->Id) : nullptr;
    // No running event and a missing entry both count as started, so callers need no check for
    // null.
    return state ? *state : kCalendarEventStarted;
}

Routine CalendarEventsController::JobRoutine() {
    while (true) {
        // The loop outlives the events: it idles after a stop and picks up an event that begins
        // later, without being started again.
        if (GameManager::Instance->isAllLoaded && isCalendarEventActive) InvokeSafely([this] { RunJobPass(); });
        co_await Seconds(kJobPeriod);
    }
}

void CalendarEventsController::RunJobPass() {
    const int energyBefore = Saves().Energy;
    GameManager::Instance->TryToRecoveryEnergy();
    // Comparing the energy around the recovery tells the view whether this very pass added some.
    Views().moreEnergyView->OnRecoveryStep(Saves().Energy > energyBefore);

    // An event is still running at the exact moment of its end, as in FindRunningEvent, so the two
    // agree on the boundary.
    if (activeCalendarEventEndDate < Clock::LocalNow())
        StopCalendarEvent();
    else
        UpdateUITimesForCalendarEvent();
}

std::string CalendarEventTitle(int calendarEventId) {
    return Translate(
        GameManager::Instance->CurrentCalendarEventsInfo.GetLocalizationKeyByCalendarEventId(calendarEventId));
}

}  // namespace lumarix
