#pragma once

#include "engine/Future.h"
#include "engine/Tween.h"

namespace lumarix {

/// The base of everything that starts work for later. Its routines, tweens, delayed calls and callbacks die with it.
class Owner {
public:
    Owner() = default;
    Owner(const Owner&) = delete;
    Owner& operator=(const Owner&) = delete;
    ~Owner();

    Lifetime Life() const { return life; }

    /// Runs a routine at once, up to its first wait.
    RoutineRun Run(Routine routine, Segment segment = Segment::Update);

    /// Runs a routine whose result others may wait for, and which goes on when they are killed.
    template <class T>
    Future<T> Launch(RoutineOf<T> routine) {
        const Promise<T> promise;
        Run(Fulfil(std::move(routine), promise));
        return promise.GetFuture();
    }

    /// A delayed call, on unscaled time.
    Tween After(double seconds, Action action);
    /// An endless job, which first runs one period from now.
    RoutineRun Every(double seconds, Action job, Segment segment = Segment::Update);

    /// A tween of anything: `apply` takes the eased share of the way, from 0 to 1.
    Tween Animate(double seconds, std::function<void(double)> apply);
    /// These two leave delayed calls alone.
    void StopTweens();
    void CompleteTweens();

    /// Wraps a callback for somebody who may outlive this owner; it then does nothing.
    template <class Callback>
    auto Guarded(Callback callback) const {
        return [life = Life(), callback = std::move(callback)](auto&&... args) {
            if (!life.expired()) callback(std::forward<decltype(args)>(args)...);
        };
    }

private:
    template <class T>
    static Routine Fulfil(RoutineOf<T> routine, Promise<T> promise) {
        try {
            promise.Resolve(co_await routine);
        } catch (const std::exception&) {
            promise.Fail(std::current_exception());
        }
    }

    const std::shared_ptr<const void> life = std::make_shared<char>();
    std::vector<RoutineRun> runs;
};

}  // namespace lumarix
