#pragma once

#include <chrono>
#include <cstdint>
#include <string>

namespace lumarix {

/// Ticks of 100 nanoseconds, the unit of stored dates.
using Duration = std::chrono::duration<int64_t, std::ratio<1, 10'000'000>>;
/// A moment, the same all over the world.
using Instant = std::chrono::sys_time<Duration>;
/// What the device's clock shows.
using LocalTime = std::chrono::local_time<Duration>;

LocalTime ToLocal(Instant instant);
Instant ToInstant(LocalTime time);

/// As in "2026-12-26 18:05:00".
std::string ToText(LocalTime time);

inline double ToSeconds(Duration duration) { return std::chrono::duration<double>(duration).count(); }
inline Duration FromSeconds(double seconds) {
    return std::chrono::round<Duration>(std::chrono::duration<double>(seconds));
}

}  // namespace lumarix
