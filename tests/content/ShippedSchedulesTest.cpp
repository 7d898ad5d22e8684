/*
 * Parses the event calendar and the category price list that the game ships, each from the route
 * its config names, and checks the data rather than the code that reads it. The events are checked
 * one by one, and then counted by theme to show that the themes return.
 */
#include <map>
#include <set>

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "core/model/CalendarEventsInfo.h"
#include "core/model/CategoriesListInfo.h"
#include "core/model/Config.h"
#include "core/model/PlayerSavesData.h"
#include "engine/Resources.h"
#include "platform/Settings.h"

namespace lumarix {
namespace {

using namespace std::chrono;

// Members are built in the order of declaration, so the settings exist before Config::Load runs.
struct ShippedSchedules : testing::Test {
    const Settings settings;
    const Config config = Config::Load();
};

TEST_F(ShippedSchedules, EightEventsComeBackEachYearForTwoToFourWeeksWithTheirNotices) {
    const auto calendar = CalendarEventsInfo::FromJson(Resources::Text(config.calendarEventsInfoRoute).value());
    std::map<std::string, int> themes;
    for (const auto& [id, event] : calendar.CalendarEvents) {
        SCOPED_TRACE(event.Info);
        ++themes[event.LocalizationKey];
        const auto length = event.GetEndDate() - event.GetStartDate();
        // The second less admits an end on the last second of a day: 1 September 00:00:00 to 14
        // September 23:59:59 is 14 days less 1 s.
        EXPECT_GE(length, days(14) - 1s);
        EXPECT_LE(length, days(28));
        // An event that runs over New Year belongs to the year of its start.
        EXPECT_EQ(event.Year, fmt::format("{0}", int(year_month_day(floor<days>(event.GetStartDate())).year())));

        // Two announcements before the start, the last call on the final day.
        EXPECT_LT(event.GetNotificationDate(1), event.GetStartDate());
        EXPECT_LE(event.GetNotificationDate(kCalendarEventNotificationCount), event.GetEndDate());
        for (int number = 2; number <= kCalendarEventNotificationCount; ++number)
            EXPECT_LT(event.GetNotificationDate(number - 1), event.GetNotificationDate(number)) << number;
        EXPECT_EQ(event.Emojis.size(), 2u);

        ASSERT_EQ(event.Levels.size(), size_t(kCalendarEventLevelCount));
        for (const CalendarEventLevel& level : event.Levels) {
            // The number is worked out from the address, so level has to stay a reference into
            // Levels: the first element gives 0 + 1.
            EXPECT_EQ(level.Number, &level - event.Levels.data() + 1);
            for (const auto& [type, count] : {std::pair{level.FreeRewardType, level.FreeRewardCount},
                                              {level.GoldPassRewardType, level.GoldPassRewardCount}}) {
                EXPECT_THAT(int(type), testing::AllOf(testing::Ge(1), testing::Le(4))) << level.Number;
                EXPECT_GT(count, 0) << level.Number;
            }
        }
    }
    EXPECT_EQ(themes.size(), 8u);
    for (const auto& [theme, times] : themes) EXPECT_GE(times, 2) << theme;

    const auto& first = calendar.CalendarEvents.begin()->second;
    const auto& last = std::prev(calendar.CalendarEvents.end())->second;
    EXPECT_EQ(first.Year, "2026");
    EXPECT_GE(first.GetStartDate(), LocalTime(local_days{2026y / September / 1}));
    EXPECT_EQ(last.Year, "2028");
}

TEST_F(ShippedSchedules, CategoryPricesUseEveryKindOfPrice) {
    const auto prices = CategoriesListInfo::FromJson(Resources::Text(config.categoriesListInfoRoute).value());
    std::set<int> kinds;
    for (int index = 0; index < 36; ++index) {
        const int price = prices.GetPriceByEventIndex(index, false);
        // Real prices fold into 1, so 40 and 250 count as one kind, while 0 and the negative
        // values stay apart. A stray -3 would be a fifth kind and fail the match below.
        kinds.insert(price > 0 ? 1 : price);
    }
    EXPECT_THAT(kinds, testing::ElementsAre(-2, -1, 0, 1));
}

}  // namespace
}  // namespace lumarix
