/*
 * Gives each kind of notification a fixed number and computes those of the calendar events.
 */
#pragma once

namespace lumarix {

enum class LocalNotificationType {
    Daily = 0,
    NewTipsPremium = 1,
    CloseTheApp = 2,
    AdCoinsAvailable = 10,
    // These nine must stay consecutive, because the function below counts on from the first.
    CalendarEventNotification1 = 11,
    CalendarEventNotification2,
    CalendarEventNotification3,
    CalendarEventNotification4,
    CalendarEventNotification5,
    CalendarEventNotification6,
    CalendarEventNotification7,
    CalendarEventNotification8,
    CalendarEventNotification9,
    EnergyFullyRecovered = 20,
};

/// The kind of a calendar event's announcement; `number` is 1 to 9.
constexpr LocalNotificationType CalendarEventNotification(int number) {
    // Number 3 gives 13. Outside the range, 0 would become AdCoinsAvailable and 10
    // EnergyFullyRecovered.
    return LocalNotificationType(int(LocalNotificationType::CalendarEventNotification1) + number - 1);
}

}  // namespace lumarix
