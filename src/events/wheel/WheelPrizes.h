#pragma once

#include <array>
#include <vector>

namespace lumarix {

inline constexpr int kWheelSegments = 8;
inline constexpr int kMultiplierSegment = 0;
inline constexpr int kUniqueLevelSegment = 1;

enum class RevardType { coin, hint, heart, multiplier, extraLevel };

/// One segment of the fortune wheel.
struct Revard {
    RevardType type = RevardType::coin;
    int amount = 0;  ///< 0 on the two segments that pay nothing to count.
    bool maxCoins = false;
};

/// What lies on the wheel while it stays open. A new one has every amount at its lowest.
struct WheelPrizes {
    /// The segments that the next spin may stop on, each listed as often as its weight.
    std::vector<int> DrawTable(int spinsDone) const;
    void DoubleRewards();

    /// Clockwise from the pointer, in the order of the art.
    std::array<Revard, kWheelSegments> revards = {{
        {.type = RevardType::multiplier},
        {.type = RevardType::extraLevel},
        {.type = RevardType::hint, .amount = 1},
        {.type = RevardType::coin, .amount = 5},
        {.type = RevardType::heart, .amount = 1},
        {.type = RevardType::coin, .amount = 15, .maxCoins = true},
        {.type = RevardType::hint, .amount = 1},
        {.type = RevardType::coin, .amount = 1},
    }};
    bool isDoubleReward = false;
    bool isUniqueLevelEarned = false;
};

}  // namespace lumarix
