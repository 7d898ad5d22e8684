#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "core/model/CalendarEventLevelRewardType.h"
#include "core/model/LocalizationKeys.h"
#include "core/model/OrderedMap.h"
#include "engine/Time.h"

namespace lumarix {

inline constexpr int kCalendarEventNotificationCount = 9;

/// One level of a calendar event, with its two rewards.
struct CalendarEventLevel {
    int Number = 0;  ///< Its place on the event map, from 1.
    int Id = 0;      ///< Its task id.
    CalendarEventLevelRewardType FreeRewardType{};
    int FreeRewardCount = 0;
    CalendarEventLevelRewardType GoldPassRewardType{};
    int GoldPassRewardCount = 0;
};

/// One event of the schedule. Its dates are clock times: an event starts at the same hour in every country.
struct CalendarEventsInfoItem {
    // These throw on a text that is no date. The start and end of an event in a schedule are always readable.
    LocalTime GetStartDate() const;
    LocalTime GetEndDate() const;
    /// `number` is 1 to 9.
    LocalTime GetNotificationDate(int number) const;

    /// The level at a map index (from 0); null when the schedule has none there.
    const CalendarEventLevel* FindLevel(int levelIndex) const;

    int Id = 0;
    std::string LocalizationKey;
    std::string Year;
    std::string StartDate;
    std::string EndDate;
    std::array<std::string, kCalendarEventNotificationCount> NotificationDates;
    std::vector<std::string> Locale;  ///< Country codes; "WW" is everywhere.
    std::vector<std::string> SpriteNames;
    std::vector<std::string> Emojis;
    std::string Info;
    std::vector<CalendarEventLevel> Levels;
};

/// The schedule of calendar events.
struct CalendarEventsInfo {
    /// Throws when the text is no schedule. An event with an unreadable start or end is logged and left out.
    static CalendarEventsInfo FromJson(std::string_view text);

    LocalizationKeys GetLocalizationKeyByCalendarEventId(int id) const;
    std::string GetYearByCalendarEventId(int id) const;
    /// The first event that has not ended and whose title this build knows; null when there is none.
    const CalendarEventsInfoItem* FindNextEvent(LocalTime now) const;

    OrderedMap<int, CalendarEventsInfoItem> CalendarEvents;
};

}  // namespace lumarix
