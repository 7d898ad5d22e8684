#pragma once

#include <optional>

#include "engine/Singleton.h"
#include "engine/Time.h"

namespace lumarix {

inline constexpr double kFixedStep = 1.0 / 60;
/// Sums of steps miss round times by a hair; anything this close to its end has arrived.
inline constexpr double kTimeTolerance = 1e-6;

/// The one source of the date and of frame time.
class Clock : public Singleton<Clock> {
public:
    /// With a start the date is virtual and moves only with the frames; without one it is the system's.
    explicit Clock(std::optional<Instant> virtualStart) : virtualStart(virtualStart) {}

    static Instant Now();
    static LocalTime LocalNow() { return ToLocal(Now()); }

    /// Seconds of frames so far, with and without the time scale.
    static double GameTime() { return Instance->gameTime; }
    static double RealTime() { return Instance->realTime; }

    /// The length of this frame, with and without the time scale.
    static double DeltaTime() { return Instance->frameTime * Instance->timeScale; }
    static double UnscaledDeltaTime() { return Instance->frameTime; }

    void Advance(double seconds);
    /// Moves the date, as a player does in the device's settings.
    void Jump(Duration by) { jumped += by; }

    double timeScale = 1;

private:
    const std::optional<Instant> virtualStart;
    Duration jumped{};
    double gameTime = 0;
    double realTime = 0;
    double frameTime = kFixedStep;
};

/// Measures frame time, so neither a pause nor a change of date counts.
class Stopwatch {
public:
    void Start();
    void Stop();
    void Reset() { *this = {}; }
    void Restart();
    double Seconds() const;

private:
    double counted = 0;
    std::optional<double> startedAt;
};

}  // namespace lumarix
