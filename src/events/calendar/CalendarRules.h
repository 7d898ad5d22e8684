#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/model/CalendarEventsInfo.h"

namespace lumarix {

/// The levels up to this one lead to the medal, the rest to the cup.
inline constexpr int kLevelsForMedal = 30;

/// The first event of the schedule that runs at this time in this country, if any.
const CalendarEventsInfoItem* FindRunningEvent(const CalendarEventsInfo& schedule, LocalTime now,
                                               std::string_view countryCode);

/// Whole days, as in "3 d", or a countdown on the last day.
std::string RemainingTimeText(Duration remaining, std::string_view daysAbbreviation);
/// As in "07:05".
std::string MinutesAndSecondsText(Duration remaining);

/// The level after the last one done, or the last level when there is none after it.
int CurrentLevelIndexOf(const std::vector<int>& levelIsComplete);

struct Trophy {
    int eventId;
    int state;
    bool operator==(const Trophy&) const = default;
};

/// The medals and cups of every event but one, the latest first.
std::vector<Trophy> TrophiesWon(const OrderedMap<int, int>& completedStates, int exceptEventId);

}  // namespace lumarix
