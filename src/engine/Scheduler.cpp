/*
 * Runs started coroutines as fibers, each a stack of frames whose innermost one is resumed until
 * it leaves a condition in `isDue`, the routine ends or the fiber is killed. `Tick` moves one
 * segment's time on, polls the fibers of that lane and then drops the dead ones.
 */
#include "engine/Scheduler.h"

#include "engine/Clock.h"
#include "engine/Log.h"

namespace lumarix {

Fiber::Fiber(Routine routine, Segment segment)
    : segment(segment), outermost(std::move(routine)), stack{outermost->frame} {}

void Fiber::Resume() {
    Fiber* const interrupted = std::exchange(executing, this);
    isResuming = true;
    isDue = nullptr;
    // Awaiting a routine pushes its frame and suspends the caller, so the loop goes straight on
    // with the callee. Popping a finished frame makes its caller the innermost again, within the
    // same turn.
    while (isAlive && !isDue && !stack.empty()) {
        const std::coroutine_handle<> innermost = stack.back();
        innermost.resume();
        if (innermost.done()) stack.pop_back();
    }
    isResuming = false;
    executing = interrupted;

    // An empty stack means the outermost routine has finished; `await_resume` rethrows the
    // exception it may have ended with.
    if (stack.empty()) InvokeSafely([this] { outermost->await_resume(); });
    if (stack.empty() || !isAlive) Release();
}

void Fiber::ResumeIfDue() {
    try {
        if (isAlive && !isResuming && isDue()) Resume();
    } catch (const std::exception& error) {
        Log::Uncaught(error);
        Kill();
    }
}

void Fiber::WaitFor(double seconds) {
    const double due = Scheduler::Instance->TimeOf(segment) + seconds - kTimeTolerance;
    isDue = [this, due] { return Scheduler::Instance->TimeOf(segment) >= due; };
}

void Fiber::Kill() {
    // A fiber killed from inside its own routine must not destroy the frame that is executing, so
    // `Resume` releases it afterwards.
    if (std::exchange(isAlive, false) && !isResuming) Release();
}

void Fiber::Release() {
    isAlive = false;
    isDue = nullptr;
    outermost.reset();
}

std::shared_ptr<Fiber> Scheduler::Add(Routine routine, Segment segment) {
    return lanes[static_cast<size_t>(segment)].fibers.emplace_back(
        std::make_shared<Fiber>(std::move(routine), segment));
}

void Scheduler::Tick(Segment segment, double seconds) {
    Lane& lane = lanes[static_cast<size_t>(segment)];
    lane.time += seconds;
    // By index: routines start others as they run, and those have had this turn already.
    for (size_t index = 0, count = lane.fibers.size(); index < count; ++index) lane.fibers[index]->ResumeIfDue();
    std::erase_if(lane.fibers, [](const auto& fiber) { return !fiber->IsAlive(); });
}

void Scheduler::KillAll() {
    for (Lane& lane : lanes)
        for (const auto& fiber : std::exchange(lane.fibers, {})) fiber->Kill();
}

}  // namespace lumarix
