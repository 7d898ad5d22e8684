#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/Audio.h"
#include "engine/scene/Sprite.h"

namespace lumarix {

/// The pictures and the jingle that give an event its look.
struct CalendarEventLook {
    static CalendarEventLook Load(std::string_view folder);

    Sprite BackgroundLoadingSprite;
    Sprite BackgroundMapSprite;
    Sprite BackgroundGameViewSprite;
    Sprite MainActiveSprite;
    Sprite FutureEventSprite;
    Sprite HeaderSprite;
    Sprite QuestionCircleSprite;
    Sprite AnswerDefaultSprite;
    Sprite AnswerWrongSprite;
    Sprite AnswerRightSprite;
    Sprite AnswerBorderSprite;
    Sprite AnswerMaskSprite;
    AudioClip MainSound;
};

struct CalendarEventTrophies {
    static CalendarEventTrophies Load(std::string_view folder);

    Sprite CupMainSprite;
    Sprite MedalMainSprite;
};

struct CalendarEventData : CalendarEventLook {
    std::string LocalizationKey;
};

struct CalendarEventRewardsData : CalendarEventTrophies {
    int Id = 0;
};

/// The look of each kind of event, which comes back every year.
struct CalendarEventsData {
    static CalendarEventsData Load();

    const CalendarEventData* Find(std::string_view localizationKey) const;
    const CalendarEventData& FindOrNeutral(std::string_view localizationKey) const;

    std::vector<CalendarEventData> calendarEventsDataList;
    CalendarEventData neutral;
};

/// The trophies of every event of the built-in schedule.
struct CalendarEventsRewardsData {
    static CalendarEventsRewardsData Load();

    const CalendarEventRewardsData* Find(int id) const;
    const CalendarEventRewardsData& FindOrNeutral(int id) const;

    std::vector<CalendarEventRewardsData> calendarEventsRewardsDataList;
    CalendarEventRewardsData neutral;
};

/// The art of the running event; neutral until one starts.
struct CurrentCalendarEventData : CalendarEventTrophies, CalendarEventLook {
    CurrentCalendarEventData();

    void SetFrom(const CalendarEventData& source, const CalendarEventRewardsData& sourceRewards);
};

}  // namespace lumarix
