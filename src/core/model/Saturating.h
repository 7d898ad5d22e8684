#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

namespace lumarix {

/// A sum that stops at the ends of the range, so that no gift can turn a fortune into a debt.
constexpr int SaturatingAdd(int amount, std::int64_t change) {
    using Limits = std::numeric_limits<int>;
    return static_cast<int>(std::clamp<std::int64_t>(amount + change, Limits::min(), Limits::max()));
}

}  // namespace lumarix
