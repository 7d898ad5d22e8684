#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/Time.h"

namespace lumarix {

/// The short code in a link of any of the three forms; none when the link is not about a reward.
std::optional<std::string> FindRewardCode(std::string_view url, std::string_view linkServiceHost);

/// A code is good on its date (yyyyMMdd, UTC) and one day to either side, which covers every time zone.
bool IsTodayInRangePlusMinus1Day(std::string_view dateText, Instant now);

}  // namespace lumarix
