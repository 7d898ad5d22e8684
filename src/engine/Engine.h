#pragma once

#include "engine/Clock.h"
#include "engine/Random.h"
#include "engine/Scheduler.h"
#include "engine/Tweener.h"
#include "engine/Worker.h"

namespace lumarix {

/// Time, chance, routines and tweens: everything that moves, with no window needed.
class Engine {
public:
    /// With a virtual start and a seed, the same input gives the same run.
    Engine(std::optional<Instant> virtualStart, std::optional<uint64_t> seed);

    /// Runs one frame of the given length.
    void Step(double seconds = kFixedStep);
    /// Runs frames of one fixed step each.
    void Wait(double seconds);
    /// Ends all routines and tweens, so that nothing runs while the game is taken apart.
    void Halt();

    Clock clock;

private:
    Random random;
    Scheduler scheduler;
    Tweener tweener;
    Worker worker;
    double fixedBacklog = 0;
    double slowBacklog = 0;
};

}  // namespace lumarix
