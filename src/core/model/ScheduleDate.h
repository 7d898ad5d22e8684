#pragma once

#include <string>

#include "engine/Time.h"

namespace lumarix {

/// Reads a date such as "2026-10-24T09:00:00" as a time on the player's clock. A closing "Z" changes nothing;
/// a numeric offset names an instant, which is converted. Throws on any other text.
LocalTime ParseScheduleDate(const std::string& text);

}  // namespace lumarix
