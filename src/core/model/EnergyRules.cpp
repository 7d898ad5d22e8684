/*
 * Works out energy recovery purely from the time waited, the current energy and the config,
 * keeping no state.
 */
#include "core/model/EnergyRules.h"

#include <algorithm>

#include "core/model/Config.h"

namespace lumarix {
namespace {

Duration TimePerUnit(const Config& config) { return std::chrono::minutes(config.baseEnergyMinutesToRecovery); }

int MissingUnits(int energy, const Config& config) {
    // Energy above the base counts as full, so nothing is missing.
    return config.baseEnergy - std::clamp(energy, 0, config.baseEnergy);
}

}  // namespace

EnergyRefill RefillAfter(Duration waited, int energy, const Config& config) {
    // At 10 minutes a unit, 25 minutes with 3 missing give 2 units and carry 5. A negative wait
    // gives 0 units and is carried unchanged.
    const auto units = std::clamp<Duration::rep>(waited / TimePerUnit(config), 0, MissingUnits(energy, config));
    return {static_cast<int>(units), waited - units * TimePerUnit(config)};
}

Duration TimeUntilNextEnergy(Duration waited, const Config& config) {
    return std::max(TimePerUnit(config) - waited, Duration::zero());
}

Duration TimeUntilFullEnergy(Duration waited, int energy, const Config& config) {
    return std::max(TimePerUnit(config) * MissingUnits(energy, config) - waited, Duration::zero());
}

}  // namespace lumarix
