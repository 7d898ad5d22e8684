/*
 * Checks which dates a notification type gets in the week after a given moment, and which hours of
 * the day count as quiet. Both tests place their times relative to one fixed Monday.
 */
#include <gtest/gtest.h>

#include "shell/notifications/NotificationDates.h"

namespace lumarix {
namespace {

using namespace std::chrono;
using enum LocalNotificationType;

constexpr local_days kMonday{2027y / 1 / 4};

// Day 0 is that Monday, so At(7, 11h) is eleven o'clock on the Monday after.
LocalTime At(int day, Duration time) { return kMonday + days(day) + time; }

TEST(NotificationDates, AWeekRunsFromNowToTheSameDayOfTheNextWeek) {
    // A date equal to now is left out: asked at 11h on Monday, the list starts on Wednesday. The
    // last day counts in full, so Sunday 17:59 still reaches 18h a week later.
    const struct {
        LocalNotificationType type;
        LocalTime now;
        std::vector<LocalTime> dates;
    } cases[] = {
        {NewTipsPremium, At(1, 9h), {At(2, 11h), At(5, 18h), At(6, 18h), At(7, 11h)}},
        {NewTipsPremium, At(0, 10h + 59min), {At(0, 11h), At(2, 11h), At(5, 18h), At(6, 18h), At(7, 11h)}},
        {NewTipsPremium, At(0, 11h), {At(2, 11h), At(5, 18h), At(6, 18h), At(7, 11h)}},
        {NewTipsPremium, At(6, 17h + 59min), {At(6, 18h), At(7, 11h), At(9, 11h), At(12, 18h), At(13, 18h)}},
        {Daily, At(0, 19h), {At(1, 19h), At(2, 19h), At(3, 19h), At(4, 19h), At(5, 19h), At(6, 19h), At(7, 19h)}},
        {CloseTheApp, At(0, 9h), {}},
    };
    for (const auto& [type, now, dates] : cases)
        EXPECT_EQ(GetNotificationDatesForWeek(type, now), dates) << ToText(now);
}

TEST(NotificationDates, TheNightIsQuietFromTenToEight) {
    // The start belongs to the quiet time and the end does not: 22h is quiet, 8h is not.
    const std::pair<Duration, bool> cases[] = {
        {22h - 1s, false}, {22h, true}, {0h, true}, {8h - 1s, true}, {8h, false}};
    for (const auto& [time, isQuiet] : cases) EXPECT_EQ(IsInQuietHours(At(0, time)), isQuiet) << ToText(At(0, time));
}

}  // namespace
}  // namespace lumarix
