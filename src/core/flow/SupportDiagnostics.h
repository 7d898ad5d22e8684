#pragma once

#include <string>

namespace lumarix {

/// One line that tells support who is writing, from which level, and which advertisement they saw last.
/// Throws when the player is past the last level.
std::string SupportDiagnostics();

}  // namespace lumarix
