/*
 * Works out the calendar's rules from its arguments alone, with no state of its own: the clock,
 * the country and the saved progress are all passed in.
 */
#include "events/calendar/CalendarRules.h"

#include <algorithm>

#include <fmt/core.h>

#include "core/model/ListExtensions.h"
#include "core/model/PlayerSavesData.h"

namespace lumarix {
namespace {

constexpr std::string_view kEveryCountry = "WW";

bool RunsIn(const CalendarEventsInfoItem& event, std::string_view countryCode) {
    return ListExtensions::EqualsAny(event.Locale, kEveryCountry) ||
           ListExtensions::EqualsAny(event.Locale, countryCode);
}

}  // namespace

const CalendarEventsInfoItem* FindRunningEvent(const CalendarEventsInfo& schedule, LocalTime now,
                                               std::string_view countryCode) {
    // Both the start and the end belong to the event. Where events overlap, the first in the
    // schedule's order wins.
    for (const auto& [id, event] : schedule.CalendarEvents)
        if (event.GetStartDate() <= now && now <= event.GetEndDate() && RunsIn(event, countryCode)) return &event;
    return nullptr;
}

std::string RemainingTimeText(Duration remaining, std::string_view daysAbbreviation) {
    using namespace std::chrono;
    // Rounds down: 2 days and 23 hours show as 2, and exactly 24 hours as 1.
    if (remaining >= days(1)) return fmt::format("{0} {1}", floor<days>(remaining).count(), daysAbbreviation);
    // 5 hours, 3 minutes and 9 seconds give "05:03:09".
    return fmt::format("{0:02}:{1}", floor<hours>(remaining).count(), MinutesAndSecondsText(remaining));
}

std::string MinutesAndSecondsText(Duration remaining) {
    // Whole hours are split off and left out, so 65 minutes give "05:00".
    const std::chrono::hh_mm_ss time(remaining);
    return fmt::format("{0:02}:{1:02}", time.minutes().count(), time.seconds().count());
}

int CurrentLevelIndexOf(const std::vector<int>& levelIsComplete) {
    const auto lastDone = std::find(levelIsComplete.rbegin(), levelIsComplete.rend(), 1);
    // The distance from the reverse end is the last done index plus one. For 1, 0, 1, 0 it is 3,
    // whatever the gap before; with none done it is 0.
    return std::min(static_cast<int>(levelIsComplete.rend() - lastDone), kCalendarEventLevelCount - 1);
}

std::vector<Trophy> TrophiesWon(const OrderedMap<int, int>& completedStates, int exceptEventId) {
    std::vector<Trophy> trophies;
    for (const auto& [id, state] : completedStates)
        if (id != exceptEventId && state != kCalendarEventStarted) trophies.push_back({id, state});
    // Takes a higher id for a later event.
    std::ranges::sort(trophies, std::greater(), &Trophy::eventId);
    return trophies;
}

}  // namespace lumarix
