/*
 * Names the places the language popup opens from; the names must follow the enumerators' order.
 */
#pragma once

#include <span>
#include <string_view>

namespace lumarix {

enum class LanguagePageShowFrom { FirstSession, Settings };

inline std::span<const std::string_view> MemberNames(LanguagePageShowFrom) {
    static constexpr std::string_view kNames[] = {"FirstSession", "Settings"};
    return kNames;
}

}  // namespace lumarix
