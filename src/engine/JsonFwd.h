#pragma once

#include <nlohmann/json_fwd.hpp>

namespace lumarix {

/// Keeps keys in document order, which the player record and the schedules rely on.
using Json = nlohmann::ordered_json;

}  // namespace lumarix
