#pragma once

namespace lumarix {

/// The rules a level is played by: main and unique levels, category levels, calendar-event levels.
enum class LevelType { Type1, Type2, Type3 };

}  // namespace lumarix
