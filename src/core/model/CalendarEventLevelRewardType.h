#pragma once

namespace lumarix {

/// What a calendar level pays. The schedule may carry a value that is none of these.
enum class CalendarEventLevelRewardType { None, Coin, Hint, Energy, Life };

}  // namespace lumarix
