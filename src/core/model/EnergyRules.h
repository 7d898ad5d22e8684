#pragma once

#include "engine/Time.h"

namespace lumarix {

struct Config;

struct EnergyRefill {
    int units;
    Duration carried;  ///< Already waited towards the next unit.
};

// `waited` is the time since the recovery began. It is negative after the clock was set back.
EnergyRefill RefillAfter(Duration waited, int energy, const Config& config);
Duration TimeUntilNextEnergy(Duration waited, const Config& config);
Duration TimeUntilFullEnergy(Duration waited, int energy, const Config& config);

}  // namespace lumarix
