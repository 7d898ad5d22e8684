/*
 * Adds up frame lengths as real and game time, and measures spans as differences of real time.
 */
#include "engine/Clock.h"

namespace lumarix {

Instant Clock::Now() {
    const Clock& clock = *Instance;
    // Built on real time, so the time scale does not slow the virtual date.
    if (clock.virtualStart) return *clock.virtualStart + FromSeconds(clock.realTime) + clock.jumped;
    return std::chrono::floor<Duration>(std::chrono::system_clock::now()) + clock.jumped;
}

void Clock::Advance(double seconds) {
    frameTime = seconds;
    realTime += seconds;
    gameTime += seconds * timeScale;
}

void Stopwatch::Start() {
    if (!startedAt) startedAt = Clock::RealTime();
}

void Stopwatch::Stop() {
    // Must come before the reset, which would drop the running span.
    counted = Seconds();
    startedAt.reset();
}

void Stopwatch::Restart() {
    Reset();
    Start();
}

double Stopwatch::Seconds() const { return counted + (startedAt ? Clock::RealTime() - *startedAt : 0); }

}  // namespace lumarix
