/*
 * Writes a wheel cycle as the spin count, a semicolon and the local reset time, and reads it back.
 */
#include "events/wheel/WheelCycle.h"

#include <algorithm>
#include <charconv>

#include <fmt/format.h>

#include "core/model/StoredDate.h"

namespace lumarix {

WheelCycle WheelCycle::Parse(std::string_view text) {
    const std::size_t split = text.find(';');
    if (split == std::string_view::npos) return {};
    int spinsDone = 0;
    // Without a leading number the count stays 0. A stored 9 is clamped to 6.
    std::from_chars(text.data(), text.data() + split, spinsDone);
    return {std::clamp(spinsDone, 0, kSpinsPerCycle), StoredDate::Parse(text.substr(split + 1)).value_or(Instant())};
}

std::string WheelCycle::ToText() const { return fmt::format("{0};{1}", spinsDone, StoredDate::Local(resetTime)); }

}  // namespace lumarix
