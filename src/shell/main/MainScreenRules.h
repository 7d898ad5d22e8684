#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/Time.h"

namespace lumarix {

/// As in "04:05:09". Whole days are left out.
std::string CountdownText(Duration left);

/// The follow rewards that are still to be had, from the record's `SocialSubscriptionsState`.
int CountOpenFollowRewards(std::vector<int> states);

/// The days to announce for an event that starts after this long; nothing while it is too far away to announce.
std::optional<int> DaysToAnnounce(Duration untilStart);

}  // namespace lumarix
