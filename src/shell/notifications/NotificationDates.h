#pragma once

#include <vector>

#include "engine/Time.h"
#include "shell/notifications/LocalNotificationType.h"

namespace lumarix {

/// The fire times of a weekly kind, from now to the end of the seventh day from today; none for the other kinds.
std::vector<LocalTime> GetNotificationDatesForWeek(LocalNotificationType localNotificationType, LocalTime now);

/// The night, when nobody wants to hear that the energy is full.
bool IsInQuietHours(LocalTime localTime);

}  // namespace lumarix
