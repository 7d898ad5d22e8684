/*
 * Turns text into a whole number or a list of parts, giving nullopt for what it can't read.
 */
#include "services/cloud/RemoteText.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <cmath>

namespace lumarix::RemoteText {

std::optional<int> ToInt(std::string_view text) {
    constexpr std::string_view kBlanks = " \t\r\n";
    // Blank text gives npos, which min() caps at the size, leaving nothing to parse.
    text.remove_prefix(std::min(text.find_first_not_of(kBlanks), text.size()));
    text = text.substr(0, text.find_last_not_of(kBlanks) + 1);
    // from_chars takes no leading plus.
    if (text.starts_with('+')) text.remove_prefix(1);

    double number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // Stopping short of the end rejects "12abc".
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(number)) return std::nullopt;
    return static_cast<int>(std::clamp<double>(number, INT_MIN, INT_MAX));
}

std::optional<std::vector<std::string>> ToList(std::string_view text) {
    if (text.empty()) return std::nullopt;
    // Starting with one part makes "a,,b" three parts.
    std::vector<std::string> parts(1);
    for (const char c : text) {
        if (c == ',') {
            parts.emplace_back();
        } else {
            parts.back() += c;
        }
    }
    return parts;
}

}  // namespace lumarix::RemoteText
