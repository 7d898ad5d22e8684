#pragma once

#include <charconv>
#include <optional>
#include <string>
#include <vector>

namespace lumarix {

inline bool Contains(std::string_view text, std::string_view part) { return text.find(part) != text.npos; }

/// Replaces every occurrence, in one pass from the left.
std::string Replace(std::string text, std::string_view what, std::string_view with);
std::vector<std::string> Split(std::string_view text, char separator);
std::string Join(const std::vector<std::string>& parts, std::string_view separator);
std::string Trim(std::string_view text);
std::string ToLower(std::string_view text);
std::string ToUpper(std::string_view text);

/// As the log writes it.
inline std::string_view TrueOrFalse(bool value) { return value ? "True" : "False"; }

/// Percent-encodes everything but letters, digits and "-._~".
std::string UrlEscape(std::string_view text);

/// Nothing unless the whole text is one number that fits the type.
template <class Number>
std::optional<Number> ParseNumber(std::string_view text) {
    Number number{};
    const char* const end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, number);
    return error == std::errc() && stop == end ? std::optional(number) : std::nullopt;
}

}  // namespace lumarix
