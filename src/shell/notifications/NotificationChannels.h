#pragma once

#include <string_view>

namespace lumarix {

inline constexpr std::string_view kGeneralChannel = "general_channel";
inline constexpr std::string_view kImportantChannel = "important_channel";
inline constexpr std::string_view kReminderChannel = "reminder_channel";

/// Leaves a complete set of channels alone, since the player may have tuned them, and replaces any other.
void SetUpNotificationChannels();

}  // namespace lumarix
