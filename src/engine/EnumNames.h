#pragma once

#include <optional>
#include <span>
#include <string_view>

namespace lumarix {

/// An enumeration numbered from 0 that has, beside it, `MemberNames(E)`: its names in value order.
template <class E>
concept NamedEnum = requires(E member) {
    std::span<const std::string_view>(MemberNames(member));
};

template <NamedEnum E>
std::string_view NameOf(E member) {
    const std::span<const std::string_view> names = MemberNames(member);
    const auto index = static_cast<size_t>(member);
    return index < names.size() ? names[index] : std::string_view();
}

template <NamedEnum E>
std::optional<E> ParseEnum(std::string_view name) {
    const std::span<const std::string_view> names = MemberNames(E{});
    for (size_t index = 0; index < names.size(); ++index)
        if (names[index] == name) return static_cast<E>(index);
    return std::nullopt;
}

}  // namespace lumarix
