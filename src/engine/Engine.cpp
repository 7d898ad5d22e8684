/*
 * Runs a frame in a set order: the clock moves first, so that worker results, tweens and routines
 * all see the new time.
 */
#include "engine/Engine.h"

#include <cmath>

namespace lumarix {
namespace {

constexpr double kSlowStep = 1.0 / 20;

}  // namespace

Engine::Engine(std::optional<Instant> virtualStart, std::optional<uint64_t> seed)
    : clock(virtualStart), random(seed), worker(virtualStart.has_value()) {}

void Engine::Step(double seconds) {
    clock.Advance(seconds);
    const double scaled = Clock::DeltaTime();
    worker.DeliverResults();
    tweener.Tick(scaled, seconds);

    // Game time is paid out in whole fixed steps: at time scale 2 a frame of 1/60 s gives two
    // ticks, at 0 none.
    for (fixedBacklog += scaled; fixedBacklog >= kFixedStep - kTimeTolerance; fixedBacklog -= kFixedStep)
        scheduler.Tick(Segment::Fixed, kFixedStep);
    scheduler.Tick(Segment::Update, scaled);
    scheduler.Tick(Segment::Realtime, seconds);

    slowBacklog += seconds;
    // Three frames of 1/60 s fill one slow step, and the tick receives the whole backlog as its
    // length.
    if (slowBacklog >= kSlowStep - kTimeTolerance) scheduler.Tick(Segment::Slow, std::exchange(slowBacklog, 0));
    scheduler.Tick(Segment::Late, seconds);
}

void Engine::Wait(double seconds) {
    for (long frames = std::lround(seconds / kFixedStep); frames > 0; --frames) Step();
}

void Engine::Halt() {
    scheduler.KillAll();
    tweener.KillAll();
    worker.WaitUntilIdle();
}

}  // namespace lumarix
