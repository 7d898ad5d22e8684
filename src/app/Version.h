#pragma once

namespace lumarix {

inline constexpr const char* kVersion = "1.0.0";

}  // namespace lumarix
