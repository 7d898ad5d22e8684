/*
 * Decides which local notifications the device should hold and hands them over. Each kind gets a
 * fire time, from the weekly dates or from the game's state, then Schedule builds its texts and
 * SendNotificationAndroid passes it on and has the id noted. The ids let a single kind be
 * cancelled later; the weekly kinds can have several pending at once, so no id is kept for them.
 * Init has to run first, as it sets up the channels that the notifications are sent to.
 */
#include "shell/notifications/NotificationsManager.h"

#include "core/flow/GameManager.h"
#include "core/flow/SavesController.h"
#include "core/model/StoredDate.h"
#include "engine/Clock.h"
#include "engine/Log.h"
#include "engine/Strings.h"
#include "engine/scene/TextBlock.h"
#include "events/calendar/CalendarEventsController.h"
#include "platform/Notifications.h"
#include "shell/localization/LocalizationController.h"
#include "shell/notifications/NotificationChannels.h"
#include "shell/notifications/NotificationDates.h"
#include "shell/notifications/NotificationKinds.h"
#include "shell/notifications/NotificationPermission.h"

namespace lumarix {
namespace {

using enum LocalNotificationType;

constexpr std::chrono::seconds kComeBackDelay{120};

// Throws when the schedule lacks the id, so callers need no null check; SendNotificationOnce
// catches and reports it.
const CalendarEventsInfoItem& NextCalendarEvent() {
    const GameManager& game = *GameManager::Instance;
    if (const auto* event = game.CurrentCalendarEventsInfo.CalendarEvents.Find(game.nextCalendarEventId)) return *event;
    throw std::out_of_range(fmt::format("the schedule has no event {0}", game.nextCalendarEventId));
}

std::string ReplaceCalendarEventNotificationsText(std::string text) {
    const CalendarEventsInfoItem& event = NextCalendarEvent();
    // An event may have fewer than two emojis. A missing one becomes empty text, and the final
    // Trim takes off a space this leaves at either end.
    const auto emoji = [&](size_t index) { return index < event.Emojis.size() ? event.Emojis[index] : ""; };
    text = Replace(text, "_emoji1_", emoji(0));
    text = Replace(text, "_emoji2_", emoji(1));
    text = Replace(text, "_name_", CalendarEventTitle(event.Id));
    return Trim(Replace(text, "_year_", event.Year));
}

// No stored date simply means no notification, while an unreadable one is an error that
// SendNotificationOnce reports.
std::optional<LocalTime> FreeCoinsTime() {
    const std::string& stored = SavesController::playerSavesData.CoinsForAdsButtonDatetime;
    if (stored.empty()) return std::nullopt;
    if (const std::optional<Instant> time = StoredDate::Parse(stored)) return ToLocal(*time);
    throw std::invalid_argument("the stored date is unreadable");
}

std::optional<LocalTime> SingleFireTime(LocalNotificationType type) {
    if (type == CloseTheApp) return ToLocal(Clock::Now() + kComeBackDelay);
    if (type == AdCoinsAvailable) return FreeCoinsTime();
    // calendarNumber is 0 for the other kinds, which fails the condition, so the next event is
    // looked up only for its own announcements.
    if (const int number = KindOf(type).calendarNumber) return NextCalendarEvent().GetNotificationDate(number);
    return std::nullopt;
}

// Gives no time unless a calendar event is active and energy is still missing. A time at night or
// past the event's end is dropped, not moved: at 20:00 with three hours to go, 23:00 is quiet and
// nothing is scheduled.
std::optional<LocalTime> FullEnergyFireTime() {
    const CalendarEventsController* calendar = CalendarEventsController::Instance;
    if (!calendar || !calendar->isCalendarEventActive) return std::nullopt;
    const Duration wait = GameManager::Instance->GetTimeUntilFullRecoveryEnergy().value_or(Duration::zero());
    if (wait <= Duration::zero()) return std::nullopt;

    const LocalTime time = ToLocal(Clock::Now() + wait);
    if (IsInQuietHours(time) || time > calendar->activeCalendarEventEndDate) return std::nullopt;
    return time;
}

}  // namespace

void NotificationsManager::Init() {
    Log::Info("NotificationsManagerInit");
    SetUpNotificationChannels();
    // The request is started but not awaited, so the listener below is set without waiting for the
    // player's answer.
    if (LocalizationController::Instance->IsFirstStart) Run(RequestNotificationPermission());
    inbox.Listen();
}

bool NotificationsManager::IsNotificationsHasPermission() const { return NotificationsHasPermissionAndroid(); }

void NotificationsManager::SetUpAllNotifications() {
    // Comes before the permission check, so that a player who has turned notifications off is left
    // with none pending.
    RemoveAllScheduledNotifications();
    if (!IsNotificationsHasPermission()) return;

    SendNotificationForWeek(Daily);
    SendNotificationForWeek(NewTipsPremium);
    SendNotificationOnce(AdCoinsAvailable);
    TryToSendCalendarEventNotificationsForNextEvent();
    TryToScheduleEnergyFullyRecoveredNotification();
}

// A time already past is skipped, as is a kind without one. Failures are reported here, so one bad
// kind does not stop the rest of the schedule.
void NotificationsManager::SendNotificationOnce(LocalNotificationType localNotificationType) {
    try {
        const std::optional<LocalTime> time = SingleFireTime(localNotificationType);
        if (time && *time >= Clock::LocalNow()) Schedule(localNotificationType, *time);
    } catch (const std::exception& error) {
        Log::Report("Error SendNotificationOnce of type {0} {1}", KindOf(localNotificationType).name, error.what());
    }
}

void NotificationsManager::SendNotificationForWeek(LocalNotificationType localNotificationType) {
    for (const LocalTime time : GetNotificationDatesForWeek(localNotificationType, Clock::LocalNow()))
        Schedule(localNotificationType, time);
}

void NotificationsManager::TryToSendCalendarEventNotificationsForNextEvent() {
    // 0 means there is no next event; without this check each announcement would go on to look one
    // up.
    if (GameManager::Instance->nextCalendarEventId == 0) return;
    for (int number = 1; number <= kCalendarEventNotificationCount; ++number)
        SendNotificationOnce(CalendarEventNotification(number));
}

void NotificationsManager::TryToScheduleEnergyFullyRecoveredNotification() {
    try {
        // Cancelled first and unconditionally: if the energy is full by now or the event is over,
        // the old notification must go without a successor.
        TryToRemoveScheduledNotificationByType(EnergyFullyRecovered);
        if (!IsNotificationsHasPermission()) return;
        if (const std::optional<LocalTime> time = FullEnergyFireTime()) Schedule(EnergyFullyRecovered, *time);
    } catch (const std::exception& error) {
        Log::Report("Error TryToScheduleEnergyFullyRecoveredNotification {0}", error.what());
    }
}

void NotificationsManager::TryToRemoveScheduledNotificationByType(LocalNotificationType localNotificationType) {
    Log::Info("TryToRemoveScheduledNotificationByType {0}", KindOf(localNotificationType).name);
    // extract takes the id out of the map, so the same entry is not cancelled twice; a kind with
    // no id gives an empty node, and nothing happens.
    if (const auto entry = notificationIds.extract(localNotificationType)) RemoveScheduledNotification(entry.mapped());
}

// Texts are translated now, not on delivery, so after a change of language the pending ones keep
// the old wording until they are scheduled anew.
void NotificationsManager::Schedule(LocalNotificationType type, LocalTime deliveryTime) {
    const NotificationKind kind = KindOf(type);
    const auto textOf = [&](LocalizationKeys key) {
        const std::string text =
            kind.calendarNumber ? ReplaceCalendarEventNotificationsText(Translate(key)) : Translate(key);
        return TextBlock::Unmarked(text);
    };
    SendNotificationAndroid(textOf(kind.TitleKey()), textOf(kind.BodyKey()), std::string(kind.channelId), deliveryTime,
                            kind.hasBadge, type);
}

void NotificationsManager::SendNotificationAndroid(std::string title, std::string body, std::string channelId,
                                                   LocalTime deliveryTime, bool badge,
                                                   LocalNotificationType localNotificationType) {
    const int id = Notifications::Instance->Send({
        .channelId = channelId,
        .title = title,
        .body = body,
        .smallIcon = "default",
        .largeIcon = "default",
        .fireTime = deliveryTime,
        .number = badge ? 1 : 0,
        .autoCancel = true,
    });
    SetScheduledNotificationId(localNotificationType, id);
    // The check only decides whether to log; the id has been noted either way.
    if (Notifications::Instance->IsScheduled(id))
        Log::Info("Notification scheduled : Title: {0} Body: {1} FireTime: {2} ChannelId: {3}", title, body,
                  ToText(deliveryTime), channelId);
}

void NotificationsManager::SetScheduledNotificationId(LocalNotificationType localNotificationType, int notificationId) {
    if (localNotificationType != Daily && localNotificationType != NewTipsPremium)
        notificationIds[localNotificationType] = notificationId;
}

void NotificationsManager::RemoveScheduledNotification(int notificationId) {
    Log::Info("RemoveScheduledNotification id: {0}", notificationId);
    // A failed cancel is only logged, so the energy notification can still be scheduled anew after
    // it.
    try {
        Notifications::Instance->Cancel(notificationId);
    } catch (const std::exception& error) {
        Log::Error("Failed to remove notification: {0}", error.what());
    }
}

void NotificationsManager::RemoveAllScheduledNotifications() {
    Log::Info("RemoveAllScheduledNotifications");
    Notifications::Instance->CancelAllScheduled();
}

}  // namespace lumarix
