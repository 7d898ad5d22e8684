/*
 * Turns the schedule's JSON into events and answers lookups on them by id, level index and time.
 * The Visit functions pair JSON names with members, and reading goes through them. Dates stay text
 * in each event and are parsed again at every request, so reading the schedule tries the start and
 * end once and drops events whose dates fail. Later lookups depend on that screening.
 */
#include "core/model/CalendarEventsInfo.h"

#include <algorithm>

#include <fmt/format.h>

#include "core/model/JsonFields.h"
#include "core/model/ScheduleDate.h"
#include "engine/EnumNames.h"
#include "engine/Log.h"

namespace lumarix {

template <>
struct JsonFields::Of<CalendarEventLevel> {
    static void Visit(auto& level, auto field) {
        field("Number", level.Number);
        field("Id", level.Id);
        field("FreeRewardType", level.FreeRewardType);
        field("FreeRewardCount", level.FreeRewardCount);
        field("GoldPassRewardType", level.GoldPassRewardType);
        field("GoldPassRewardCount", level.GoldPassRewardCount);
    }
};

template <>
struct JsonFields::Of<CalendarEventsInfoItem> {
    static void Visit(auto& event, auto field) {
        field("Id", event.Id);
        field("LocalizationKey", event.LocalizationKey);
        field("Year", event.Year);
        field("StartDate", event.StartDate);
        field("EndDate", event.EndDate);
        // The JSON numbers the notifications from 1 while the array counts from 0: i = 0 reads
        // Notification1Date, and i = 8 reads Notification9Date.
        for (int i = 0; i < kCalendarEventNotificationCount; ++i)
            field(fmt::format("Notification{0}Date", i + 1), event.NotificationDates[i]);
        field("Locale", event.Locale);
        field("SpriteNames", event.SpriteNames);
        field("Emojis", event.Emojis);
        field("Info", event.Info);
        field("Levels", event.Levels);
    }
};

template <>
struct JsonFields::Of<CalendarEventsInfo> {
    static void Visit(auto& schedule, auto field) { field("CalendarEvents", schedule.CalendarEvents); }
};

LocalTime CalendarEventsInfoItem::GetStartDate() const { return ParseScheduleDate(StartDate); }

LocalTime CalendarEventsInfoItem::GetEndDate() const { return ParseScheduleDate(EndDate); }

LocalTime CalendarEventsInfoItem::GetNotificationDate(int number) const {
    // Number 1 reads element 0. A number outside 1 to 9 makes at() throw, as 0 turns into a huge
    // unsigned index.
    return ParseScheduleDate(NotificationDates.at(number - 1));
}

const CalendarEventLevel* CalendarEventsInfoItem::FindLevel(int levelIndex) const {
    // Levels are matched by their Number and not by their position, so the list may be in another
    // order. Index 0 looks for Number 1. The pointer returned refers into Levels and lasts only
    // while that vector is unchanged.
    const auto level = std::ranges::find(Levels, levelIndex + 1, &CalendarEventLevel::Number);
    return level == Levels.end() ? nullptr : &*level;
}

// The built-in schedule is read twice as the game starts, by the design data and as the remote configuration's default,
// before the first frame can show.
CalendarEventsInfo CalendarEventsInfo::FromJson(std::string_view text) {
    thread_local std::pair<std::string, CalendarEventsInfo> lastRead;
    if (text == lastRead.first) return lastRead.second;
    const auto written = JsonFields::Parse<CalendarEventsInfo>(text);
    CalendarEventsInfo usable;
    for (const auto& [id, event] : written.CalendarEvents) {
        try {
            // Both calls are made only for the exception they may throw; their results are
            // dropped. Notification dates are not tried here, so a bad one surfaces later, in
            // GetNotificationDate.
            event.GetStartDate();
            event.GetEndDate();
            usable.CalendarEvents[id] = event;
        } catch (const std::exception& error) {
            Log::Error("CalendarEvent with ID {0} is passed over: {1}", id, error.what());
        }
    }
    // One that was passed over is told of at each reading.
    if (usable.CalendarEvents.size() == written.CalendarEvents.size()) lastRead = {std::string(text), usable};
    return usable;
}

LocalizationKeys CalendarEventsInfo::GetLocalizationKeyByCalendarEventId(int id) const {
    const CalendarEventsInfoItem* event = CalendarEvents.Find(id);
    if (!event) {
        Log::Error("The schedule has no CalendarEvent with ID {0}", id);
    } else if (const auto key = ParseEnum<LocalizationKeys>(event->LocalizationKey)) {
        return *key;
    } else {
        Log::Error("Localization key '{0}' is invalid for CalendarEvent with ID {1}", event->LocalizationKey, id);
    }
    // Both failures above end here: an unknown id and a key that names no enum value. Callers get
    // a usable title either way, and only the log tells the difference.
    return LocalizationKeys::HalloweenTitle_CalendarEvent;
}

std::string CalendarEventsInfo::GetYearByCalendarEventId(int id) const {
    if (const CalendarEventsInfoItem* event = CalendarEvents.Find(id)) return event->Year;
    Log::Error("Error getting year for CalendarEvent with ID {0}: {1}", id, "it is not in the schedule");
    return {};
}

const CalendarEventsInfoItem* CalendarEventsInfo::FindNextEvent(LocalTime now) const {
    for (const auto& [id, event] : CalendarEvents) {
        // An event that ends exactly now counts as over. Start dates are not compared, so the
        // result may be an event that has yet to begin.
        if (event.GetEndDate() > now && ParseEnum<LocalizationKeys>(event.LocalizationKey)) return &event;
    }
    return nullptr;
}

}  // namespace lumarix
