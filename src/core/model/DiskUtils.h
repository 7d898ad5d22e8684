#pragma once

namespace lumarix::DiskUtils {

inline constexpr int MEGABYTE = 1'048'576;

/// The whole megabytes that are free in the data folder; -1 when that cannot be told.
int CheckAvailableSpace();

}  // namespace lumarix::DiskUtils
