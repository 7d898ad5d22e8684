#pragma once

#include "engine/Time.h"

namespace lumarix {

struct PlayerSavesData;

/// Brings a record of an older format up to the current one and repairs it. Any other record is left alone.
void MigrateSaves(PlayerSavesData& saves, Instant now);

}  // namespace lumarix
