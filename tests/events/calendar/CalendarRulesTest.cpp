/*
 * Checks the calendar event rules with small tables: which event runs at a given time and place,
 * how the remaining time reads, which level is current and which trophies stand on the shelf.
 */
#include <gmock/gmock.h>

#include "core/model/PlayerSavesData.h"
#include "events/calendar/CalendarRules.h"

namespace lumarix {
namespace {

using namespace std::chrono;

TEST(CalendarRules, TheFirstListedEventThatCoversTheTimeAndCountryRuns) {
    // Event 9 is listed before event 2, so on 6 March AT gets 9, where an order by Id would give
    // 2. The Z on one date shifts nothing: event 2 starts at local midnight. An end date still
    // belongs to its event, and one second later nothing runs.
    const auto schedule = CalendarEventsInfo::FromJson(R"({"CalendarEvents": {
        "9": {"Id": 9, "StartDate": "2027-03-05T00:00:00", "EndDate": "2027-03-08T00:00:00", "Locale": ["DE", "AT"]},
        "2": {"Id": 2, "StartDate": "2027-03-01T00:00:00Z", "EndDate": "2027-03-10T00:00:00", "Locale": ["WW"]}}})");
    const struct {
        LocalTime now;
        const char* country;
        int id;
    } cases[] = {
        {local_days(2027y / 3 / 1) - 1s, "US", 0}, {local_days(2027y / 3 / 1), "US", 2},
        {local_days(2027y / 3 / 6), "US", 2},      {local_days(2027y / 3 / 6), "AT", 9},
        {local_days(2027y / 3 / 10), "AT", 2},     {local_days(2027y / 3 / 10) + 1s, "AT", 0},
    };
    for (const auto& [now, country, id] : cases) {
        const CalendarEventsInfoItem* event = FindRunningEvent(schedule, now, country);
        EXPECT_EQ(event ? event->Id : 0, id) << ToText(now) << " in " << country;
    }
}

TEST(CalendarRules, TheTimerCountsDaysUntilTheLastOne) {
    // Whole days are cut, not rounded, and so are milliseconds.
    const std::pair<Duration, const char*> cases[] = {
        {47h + 59min, "1 d"}, {24h, "1 d"}, {24h - 1ms, "23:59:59"}, {23h + 5min + 9s, "23:05:09"}, {0s, "00:00:00"}};
    for (const auto& [remaining, text] : cases) EXPECT_EQ(RemainingTimeText(remaining, "d"), text);
}

TEST(CalendarRules, TheCurrentLevelFollowsTheLastOneDoneAndNeverLeavesTheMap) {
    // Gaps do not matter: with 0 and 11 done, 12 is current. Index 49 is the last, so finishing it
    // stays there.
    const std::pair<std::vector<int>, int> cases[] = {{{}, 0}, {{0, 1, 2}, 3}, {{0, 11}, 12}, {{48}, 49}, {{49}, 49}};
    for (const auto& [done, current] : cases) {
        std::vector<int> levels(kCalendarEventLevelCount);
        for (const int index : done) levels[index] = 1;
        EXPECT_EQ(CurrentLevelIndexOf(levels), current) << testing::PrintToString(done);
    }
}

TEST(CalendarRules, TheShelfHoldsWhatWasWonInOtherEventsLatestFirst) {
    OrderedMap<int, int> states;
    states[7] = kCalendarEventCupWon;
    states[9] = kCalendarEventStarted;
    states[12] = kCalendarEventMedalWon;
    // The event passed in is left out, and a merely started one earns no trophy.
    EXPECT_THAT(TrophiesWon(states, 12), testing::ElementsAre(Trophy{7, 2}));
    EXPECT_THAT(TrophiesWon(states, 9), testing::ElementsAre(Trophy{12, 1}, Trophy{7, 2}));
}

}  // namespace
}  // namespace lumarix
