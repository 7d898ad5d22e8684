#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/Time.h"

/// Dates as the player record keeps them: the decimal text of the ticks since the year 1, marked as UTC or as local.
/// Both kinds name an instant, so a change of time zone moves neither.
namespace lumarix::StoredDate {

std::string Utc(Instant instant);
std::string Local(Instant instant);

/// Reads either kind. Empty or unreadable text is no date.
std::optional<Instant> Parse(std::string_view text);
/// For the log: what the clock of this device showed at that date.
std::string ToLocalText(std::string_view text);

}  // namespace lumarix::StoredDate
