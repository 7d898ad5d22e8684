/*
 * Starts work in the shared scheduler and tweener for one owner. Routines are listed in `runs` and
 * killed by the destructor, while tweens carry the owner's lifetime.
 */
#include "engine/Owner.h"

#include "engine/Scheduler.h"
#include "engine/Tweener.h"

namespace lumarix {
namespace {

Routine PeriodicRoutine(double seconds, Action job) {
    while (true) {
        co_await Seconds(seconds);
        // A job that throws a std::exception is reported, and the loop goes on to its next period.
        InvokeSafely(job);
    }
}

}  // namespace

Owner::~Owner() {
    for (const RoutineRun& run : std::exchange(runs, {})) run.Kill();
}

RoutineRun Owner::Run(Routine routine, Segment segment) {
    const auto fiber = Scheduler::Instance->Add(std::move(routine), segment);
    // Forgets finished runs, so the list of a long-lived owner stays short.
    std::erase_if(runs, [](const RoutineRun& run) { return !run.IsRunning(); });
    // Listed before it first runs, so a routine that destroys its own owner is killed as well;
    // after Resume only the local fiber is touched.
    runs.emplace_back(fiber, false);
    fiber->Resume();
    return {fiber, false};
}

Tween Owner::After(double seconds, Action action) {
    return Tweener::Instance->Add(Life(), seconds, nullptr).Unscaled().Then(std::move(action));
}

RoutineRun Owner::Every(double seconds, Action job, Segment segment) {
    return Run(PeriodicRoutine(seconds, std::move(job)), segment);
}

Tween Owner::Animate(double seconds, std::function<void(double)> apply) {
    return Tweener::Instance->Add(Life(), seconds, std::move(apply));
}

void Owner::StopTweens() {
    for (const Tween& tween : Tweener::Instance->TweensOf(Life())) tween.Kill();
}

void Owner::CompleteTweens() {
    for (const Tween& tween : Tweener::Instance->TweensOf(Life())) tween.Complete();
}

}  // namespace lumarix
