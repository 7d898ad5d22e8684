#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// Every remote value arrives as text.
namespace lumarix::RemoteText {

/// Reads any decimal number and cuts its fraction off; one beyond the range of an int stops at its end.
std::optional<int> ToInt(std::string_view text);

/// The parts between commas, empty ones included. An empty text is no list.
std::optional<std::vector<std::string>> ToList(std::string_view text);

}  // namespace lumarix::RemoteText
