/*
 * Works out when the weekly kinds of notification fire and which hours count as night. HourOn
 * gives a kind's hour on a weekday, or nothing, and the week's list is built by asking it day by
 * day.
 */
#include "shell/notifications/NotificationDates.h"

#include <optional>

namespace lumarix {
namespace {

using namespace std::chrono;

constexpr hours kDailyHour{19};
constexpr hours kWeekdayTipsHour{11};
constexpr hours kWeekendTipsHour{18};
constexpr hours quietHoursStartHour{22};
constexpr hours quietHoursEndHour{8};

std::optional<hours> HourOn(weekday day, LocalNotificationType type) {
    if (type == LocalNotificationType::Daily) return kDailyHour;
    if (type != LocalNotificationType::NewTipsPremium) return std::nullopt;
    if (day == Monday || day == Wednesday) return kWeekdayTipsHour;
    if (day == Saturday || day == Sunday) return kWeekendTipsHour;
    return std::nullopt;
}

}  // namespace

std::vector<LocalTime> GetNotificationDatesForWeek(LocalNotificationType localNotificationType, LocalTime now) {
    std::vector<LocalTime> dates;
    const local_days today = floor<days>(now);
    // Both ends count, so eight days are walked: asked at 10:00, Daily gives eight dates, from
    // 19:00 today to 19:00 a week later; asked at 20:00, seven.
    for (local_days day = today; day <= today + weeks(1); ++day)
        if (const auto hour = HourOn(weekday(day), localNotificationType); hour && day + *hour > now)
            dates.push_back(day + *hour);
    return dates;
}

bool IsInQuietHours(LocalTime localTime) {
    const Duration timeOfDay = localTime - floor<days>(localTime);
    // The night spans midnight, hence the "or": 22:00 and 7:59 are quiet, 8:00 is not.
    return timeOfDay >= quietHoursStartHour || timeOfDay < quietHoursEndHour;
}

}  // namespace lumarix
