/*
 * Checks the schedules read from JSON: dates, calendar events and category prices. An event is
 * usable when both its dates and its title key can be read; an unusable one does not make the
 * whole schedule fail but is passed over in searches and answered with a default title.
 */
#include <gtest/gtest.h>

#include "core/model/CalendarEventsInfo.h"
#include "core/model/CategoriesListInfo.h"
#include "core/model/ScheduleDate.h"

namespace lumarix {
namespace {

using namespace std::chrono;
using namespace std::chrono_literals;

TEST(ScheduleDate, IsAClockTimeUnlessItHasAnOffset) {
    const local_days day{2026y / October / 24};
    // A trailing Z leaves the clock time as written, whereas a numeric offset is converted: 09:00
    // at -02:30 is 11:30 UTC, which is then turned into local time.
    for (const auto& [text, time] : std::vector<std::pair<std::string, LocalTime>>{
             {"2026-10-24", day},
             {"2026-10-24 9:30", day + 9h + 30min},
             {"2026-10-24T23:59:59.5Z", day + 24h - 500ms},
             {"2026-10-24T09:00:00-02:30", ToLocal(sys_days{2026y / October / 24} + 11h + 30min)},
         })
        EXPECT_EQ(ParseScheduleDate(text), time) << text;
    for (const char* text : {"", "soon", "2026-02-30", "2026-10-24T24:00:00", "2026-10-24T09:00 sharp"})
        EXPECT_THROW(ParseScheduleDate(text), std::runtime_error) << text;
}

TEST(CalendarSchedule, TheNextEventIsTheFirstUsableOneThatHasNotEnded) {
    const auto schedule = CalendarEventsInfo::FromJson(R"({"CalendarEvents": {
        "9": {"Id": 9, "LocalizationKey": "EasterTitle_CalendarEvent", "StartDate": "2026-04-01", "EndDate": "2026-04-20"},
        "8": {"Id": 8, "LocalizationKey": "EasterTitle_CalendarEvent", "StartDate": "soon", "EndDate": "2027-04-20"},
        "7": {"Id": 7, "LocalizationKey": "Eastr", "StartDate": "2027-04-01", "EndDate": "2027-04-20"},
        "6": {"Id": 6, "LocalizationKey": "EasterTitle_CalendarEvent", "StartDate": "2028-04-01", "EndDate": "2028-04-20",
              "Year": 2028, "Levels": [{"Number": 2, "Id": 502}]}}})");

    // On this day event 9 is over, 8 has an unreadable start and 7 an unknown key, which leaves 6
    // although it stands last and starts latest.
    const CalendarEventsInfoItem* next = schedule.FindNextEvent(local_days{2026y / December / 26});
    ASSERT_TRUE(next);
    EXPECT_EQ(next->Id, 6);
    // Levels are looked up from zero but numbered from one, so level number 2 is found at 1, and
    // nothing is found at 0.
    EXPECT_FALSE(next->FindLevel(0));
    EXPECT_EQ(next->FindLevel(1)->Id, 502);
    EXPECT_EQ(schedule.GetYearByCalendarEventId(6), "2028");
    EXPECT_EQ(schedule.GetLocalizationKeyByCalendarEventId(6), LocalizationKeys::EasterTitle_CalendarEvent);
    // Event 8 has a good key of its own; its bad date is enough for the default title to be used.
    for (const int id : {7, 8})
        EXPECT_EQ(schedule.GetLocalizationKeyByCalendarEventId(id), LocalizationKeys::HalloweenTitle_CalendarEvent);
}

TEST(CategoryPrices, AnAdvertisementBecomesThreeCoinsWhileAdsAreOff) {
    const auto prices = CategoriesListInfo::FromJson(
        R"({"CategoryNumbers": {"1": {"Price": -1}, "2": {"Price": 0}, "3": {"Price": 5}}})");
    // Indices count from zero and category numbers from one. A price of 0 becomes 3 without ads,
    // but -1 stays as it is, and index 35, which is not in the table, stays 0 rather than being
    // taken for an advertisement.
    for (const auto& [index, price, priceWithoutAds] : {std::tuple{0, -1, -1}, {1, 0, 3}, {2, 5, 5}, {35, 0, 0}}) {
        EXPECT_EQ(prices.GetPriceByEventIndex(index, false), price) << index;
        EXPECT_EQ(prices.GetPriceByEventIndex(index, true), priceWithoutAds) << index;
    }
}

}  // namespace
}  // namespace lumarix
