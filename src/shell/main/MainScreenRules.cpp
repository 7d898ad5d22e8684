#include "shell/main/MainScreenRules.h"

#include <algorithm>

#include <fmt/core.h>

#include "core/model/PlayerSavesData.h"

namespace lumarix {
namespace {

using std::chrono::days;

constexpr days kAnnouncedAhead{14};

}  // namespace

std::string CountdownText(Duration left) {
    const std::chrono::hh_mm_ss time(left % days(1));
    return fmt::format("{0:02}:{1:02}:{2:02}", time.hours().count(), time.minutes().count(), time.seconds().count());
}

int CountOpenFollowRewards(std::vector<int> states) {
    // The last link is not advertised. A migrated record has a longer list, and that one counts whole.
    if (states.size() == kSocialCount) states.pop_back();
    return static_cast<int>(std::ranges::count(states, 0));
}

std::optional<int> DaysToAnnounce(Duration untilStart) {
    if (untilStart > kAnnouncedAhead) return std::nullopt;
    return std::max(0, static_cast<int>(untilStart / days(1))) + 1;
}

}  // namespace lumarix
