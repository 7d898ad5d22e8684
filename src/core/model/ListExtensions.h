/*
 * Tells whether a list holds exactly the given text, case included; an empty list never does.
 */
#pragma once

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

namespace lumarix::ListExtensions {

inline bool EqualsAny(const std::vector<std::string>& list, std::string_view item) {
    return std::ranges::find(list, item) != list.end();
}

}  // namespace lumarix::ListExtensions
