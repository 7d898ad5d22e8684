#pragma once

#include <array>

#include "engine/Routine.h"
#include "engine/Singleton.h"

namespace lumarix {

/// A started routine, the routines it is awaiting, and what the innermost of them waits for.
class Fiber {
public:
    Fiber(Routine routine, Segment segment);

    static Fiber& Executing() { return *executing; }

    bool IsAlive() const { return isAlive; }
    void Resume();
    void ResumeIfDue();
    void Kill();

    void Call(std::coroutine_handle<> callee) { stack.push_back(callee); }
    void WaitUntil(std::function<bool()> condition) { isDue = std::move(condition); }
    void WaitFor(double seconds);

private:
    void Release();

    static inline Fiber* executing = nullptr;

    const Segment segment;
    std::optional<Routine> outermost;
    std::vector<std::coroutine_handle<>> stack;
    std::function<bool()> isDue;
    bool isAlive = true;
    bool isResuming = false;
};

/// Gives every waiting routine its turn, segment by segment.
class Scheduler : public Singleton<Scheduler> {
public:
    Scheduler() = default;
    ~Scheduler() { KillAll(); }

    /// The new fiber has not run yet.
    std::shared_ptr<Fiber> Add(Routine routine, Segment segment);

    /// Moves a segment's time on and resumes whatever is due.
    void Tick(Segment segment, double seconds);
    double TimeOf(Segment segment) const { return lanes[static_cast<size_t>(segment)].time; }
    void KillAll();

private:
    struct Lane {
        double time = 0;
        std::vector<std::shared_ptr<Fiber>> fibers;
    };
    std::array<Lane, 5> lanes;
};

}  // namespace lumarix
