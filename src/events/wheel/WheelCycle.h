#pragma once

#include <string>
#include <string_view>

#include "engine/Time.h"

namespace lumarix {

inline constexpr int kSpinsPerCycle = 6;

/// The free spins of the fortune wheel, as `PlayerSavesData::SpinWheelDatetime` keeps them.
struct WheelCycle {
    /// An unreadable text is a cycle that ended long ago.
    static WheelCycle Parse(std::string_view text);
    std::string ToText() const;

    /// All the spins are back once the reset time has come.
    int SpinsDoneAt(Instant now) const { return now < resetTime ? spinsDone : 0; }

    int spinsDone = 0;
    Instant resetTime{};
};

}  // namespace lumarix
