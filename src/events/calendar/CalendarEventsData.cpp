/*
 * Loads event art by folder name and finds it again in two tables: looks by localization key, and
 * trophies by event id. Both tables keep a neutral entry outside their lists, which Find does not
 * return but FindOrNeutral falls back to. CurrentCalendarEventData holds a copy of one look and
 * one set of trophies, which SetFrom replaces in place.
 */
#include "events/calendar/CalendarEventsData.h"

#include <algorithm>
#include <array>

#include <fmt/core.h>

#include "core/model/CalendarEventsInfo.h"
#include "core/model/Config.h"
#include "engine/Resources.h"

namespace lumarix {
namespace {

constexpr std::string_view kNeutralFolder = "neutral";

// The key ties a theme to the events of the schedule, which carry the same key; the folder names
// its art and its sound.
struct Theme {
    std::string_view localizationKey;
    std::string_view folder;
};

// The count must match the rows: one row too many does not compile, while too high a count would
// add themes with empty names.
constexpr std::array<Theme, 8> kThemes{{
    {"HalloweenTitle_CalendarEvent", "halloween"},
    {"ChristmasTitle_CalendarEvent", "christmas"},
    {"ValentinesDayTitle_CalendarEvent", "valentinesDay"},
    {"WomansDayTitle_CalendarEvent", "womansDay"},
    {"PatricksDayTitle_CalendarEvent", "patricksDay"},
    {"EasterTitle_CalendarEvent", "easter"},
    {"MothersDayTitle_CalendarEvent", "mothersDay"},
    {"SummerSeasonTitle_CalendarEvent", "summerSeason"},
}};

// For example, "easter" and "cup" give "events/easter/cup".
Sprite EventArt(std::string_view folder, std::string_view name) {
    return Sprite::Art(fmt::format("events/{0}/{1}", folder, name));
}

}  // namespace

// Designated initializers must keep the order of the declaration, so a new sprite takes the same
// place here as in the struct.
CalendarEventLook CalendarEventLook::Load(std::string_view folder) {
    return {
        .BackgroundLoadingSprite = EventArt(folder, "backgroundLoading"),
        .BackgroundMapSprite = EventArt(folder, "backgroundMap"),
        .BackgroundGameViewSprite = EventArt(folder, "backgroundGame"),
        .MainActiveSprite = EventArt(folder, "main"),
        .FutureEventSprite = EventArt(folder, "future"),
        .HeaderSprite = EventArt(folder, "header"),
        .QuestionCircleSprite = EventArt(folder, "question"),
        .AnswerDefaultSprite = EventArt(folder, "answerDefault"),
        .AnswerWrongSprite = EventArt(folder, "answerWrong"),
        .AnswerRightSprite = EventArt(folder, "answerRight"),
        .AnswerBorderSprite = EventArt(folder, "answerBorder"),
        .AnswerMaskSprite = EventArt(folder, "answerMask"),
        .MainSound = AudioClip::Load(fmt::format("Sounds/events/{0}", folder)),
    };
}

CalendarEventTrophies CalendarEventTrophies::Load(std::string_view folder) {
    return {.CupMainSprite = EventArt(folder, "cup"), .MedalMainSprite = EventArt(folder, "medal")};
}

CalendarEventsData CalendarEventsData::Load() {
    // Only the art is given, so the neutral entry keeps an empty key.
    CalendarEventsData data{.neutral = {CalendarEventLook::Load(kNeutralFolder)}};
    for (const auto& [key, folder] : kThemes)
        data.calendarEventsDataList.push_back({CalendarEventLook::Load(folder), std::string(key)});
    return data;
}

// The pointer leads into the list, so it holds only as long as the list is not changed.
const CalendarEventData* CalendarEventsData::Find(std::string_view localizationKey) const {
    const auto found = std::ranges::find(calendarEventsDataList, localizationKey, &CalendarEventData::LocalizationKey);
    return found == calendarEventsDataList.end() ? nullptr : &*found;
}

const CalendarEventData& CalendarEventsData::FindOrNeutral(std::string_view localizationKey) const {
    const CalendarEventData* found = Find(localizationKey);
    return found ? *found : neutral;
}

CalendarEventsRewardsData CalendarEventsRewardsData::Load() {
    CalendarEventsRewardsData data{.neutral = {CalendarEventTrophies::Load(kNeutralFolder)}};
    // The trophies follow the built-in schedule, so an id known only to another schedule is not
    // found here.
    const auto schedule = CalendarEventsInfo::FromJson(Resources::Text(Config::Load().calendarEventsInfoRoute).value());
    for (const auto& [id, event] : schedule.CalendarEvents) {
        // Events that share a key each get an entry: ids 3 and 11 with the Easter key would both
        // load from "easter". An event whose key has no theme gets none, and FindOrNeutral then
        // answers with the neutral trophies.
        const auto theme = std::ranges::find(kThemes, event.LocalizationKey, &Theme::localizationKey);
        if (theme != kThemes.end())
            data.calendarEventsRewardsDataList.push_back({CalendarEventTrophies::Load(theme->folder), id});
    }
    return data;
}

const CalendarEventRewardsData* CalendarEventsRewardsData::Find(int id) const {
    const auto found = std::ranges::find(calendarEventsRewardsDataList, id, &CalendarEventRewardsData::Id);
    return found == calendarEventsRewardsDataList.end() ? nullptr : &*found;
}

const CalendarEventRewardsData& CalendarEventsRewardsData::FindOrNeutral(int id) const {
    const CalendarEventRewardsData* found = Find(id);
    return found ? *found : neutral;
}

CurrentCalendarEventData::CurrentCalendarEventData()
    : CalendarEventTrophies(CalendarEventTrophies::Load(kNeutralFolder)),
      CalendarEventLook(CalendarEventLook::Load(kNeutralFolder)) {}

// Assigning through each base copies just the art, so the key and the id of the sources are not
// kept. The object itself stays in place, and whoever holds a pointer to it sees the new art.
void CurrentCalendarEventData::SetFrom(const CalendarEventData& source, const CalendarEventRewardsData& sourceRewards) {
    CalendarEventTrophies::operator=(sourceRewards);
    CalendarEventLook::operator=(source);
}

}  // namespace lumarix
