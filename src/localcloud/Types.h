/*
 * Small types and names that the cloud's services share; time comes as a callable, so whoever
 * builds a service chooses its clock.
 */
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace lumarix::localcloud {

/// Seconds since 1970, UTC.
using UnixClock = std::function<std::int64_t()>;

inline constexpr std::string_view kProduction = "lumarix";
inline constexpr std::string_view kPreproduction = "lumarix-preprod";

struct Event {
    std::int64_t id;
    std::string kind;
    std::string name;
    std::string params;  ///< a JSON object
};

}  // namespace lumarix::localcloud
