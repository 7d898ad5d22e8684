/*
 * Ties coroutines to the fiber that executes them: each await hands its callee or wait to
 * Fiber::Executing(), so it works only inside a running fiber. A RoutineRun watches a fiber
 * without keeping it alive, and a RoutineHandle uses its list of runs to settle overlapping
 * starts.
 */
#include "engine/Routine.h"

#include <algorithm>

#include "engine/Clock.h"
#include "engine/Scheduler.h"

namespace lumarix {
namespace {

bool AnyRunning(const std::vector<RoutineRun>& runs) { return std::ranges::any_of(runs, &RoutineRun::IsRunning); }

}  // namespace

void detail::Call(std::coroutine_handle<> callee) { Fiber::Executing().Call(callee); }

// A condition that already holds costs no wait, but a killed fiber suspends regardless, so it does
// not run on.
bool Until::await_ready() const { return Fiber::Executing().IsAlive() && condition(); }

void Until::await_suspend(std::coroutine_handle<>) const { Fiber::Executing().WaitUntil(condition); }

void Seconds::await_suspend(std::coroutine_handle<>) const { Fiber::Executing().WaitFor(seconds); }

RoutineOf<bool> Within(double seconds, std::function<bool()> condition) {
    const double deadline = Clock::RealTime() + seconds - kTimeTolerance;
    co_await Until([&] { return condition() || Clock::RealTime() >= deadline; });
    // Asked once more after the wait, so a condition met on the last frame still counts as true.
    co_return condition();
}

bool RoutineRun::IsRunning() const {
    const auto running = fiber.lock();
    return running && running->IsAlive();
}

void RoutineRun::Kill() const {
    if (const auto running = fiber.lock()) running->Kill();
}

Until RoutineRun::operator co_await() const {
    return Until([run = *this] { return !run.IsRunning(); });
}

RoutineRun RoutineHandle::Start(Routine routine, Overlap onOverlap) {
    if (onOverlap == Overlap::Replace) Kill();
    std::erase_if(runs, [](const RoutineRun& run) { return !run.IsRunning(); });
    if (!runs.empty() && onOverlap == Overlap::Drop) {
        // The mark goes on a copy, so the run in the list stays as it is.
        RoutineRun inTheWay = runs.front();
        inTheWay.wasDropped = true;
        return inTheWay;
    }

    const auto fiber = Scheduler::Instance->Add(std::move(routine), segment);
    const bool isQueued = !runs.empty();
    // Waits for all runs ahead, not just the last, so queued routines start in order.
    if (isQueued) fiber->WaitUntil([ahead = runs] { return !AnyRunning(ahead); });
    runs.emplace_back(fiber, false);
    if (!isQueued) fiber->Resume();
    return {fiber, false};
}

bool RoutineHandle::IsRunning() const { return AnyRunning(runs); }

int RoutineHandle::Kill() {
    // The list is emptied first, so a run started during the kills is kept.
    const auto doomed = std::exchange(runs, {});
    const auto count = std::ranges::count_if(doomed, &RoutineRun::IsRunning);
    std::ranges::for_each(doomed, &RoutineRun::Kill);
    return static_cast<int>(count);
}

}  // namespace lumarix
