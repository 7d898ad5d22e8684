#pragma once

#include <optional>

#include "engine/Routine.h"
#include "engine/Time.h"

namespace lumarix {

/// Gives back the energy of calendar events as time passes, and tells the player when it is full.
class EnergyRecovery {
public:
    void TryToRecover();
    void WaitAndShowRestoredView();

    /// How long the running recovery has lasted; none while there is no recovery.
    static std::optional<Duration> TimeWaited();

private:
    void AnnounceFullEnergy();

    RoutineHandle restoredViewWait;
};

}  // namespace lumarix
