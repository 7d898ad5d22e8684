/*
 * Moves tweens on: `Tick` gives each running one its scaled or unscaled seconds, and `Advance`
 * turns the time played into an eased share for `apply`. Tweens that are over or have lost their
 * owner are erased at the end of the tick.
 */
#include "engine/Tweener.h"

#include <cmath>

#include "engine/Clock.h"

namespace lumarix {

void TweenState::Advance(double seconds) {
    elapsed += seconds;
    const double played = elapsed - delay;
    if (played < -kTimeTolerance) return;
    // A duration of zero completes even a looping tween, which also keeps the division below from
    // dividing by zero.
    if (duration <= 0 || (loop == TweenLoop::None && played >= duration - kTimeTolerance)) return Complete();
    if (!apply) return;

    const double rounds = played / duration;
    // After 1.25 rounds a yoyo is on its way back at 0.75, while a repeat is at 0.25.
    const double t = loop == TweenLoop::Yoyo ? 1 - std::abs(std::fmod(rounds, 2) - 1) : std::fmod(rounds, 1);
    apply(Evaluate(ease, t));
}

void TweenState::Complete() {
    if (!IsRunning()) return;
    // Set before the callbacks, so that a `Complete` called from within them returns at once.
    isOver = true;
    if (apply && loop == TweenLoop::None) apply(1);
    InvokeSafely(onComplete);
}

Tween Tweener::Add(Lifetime owner, double duration, std::function<void(double)> apply) {
    const auto& tween = tweens.emplace_back(std::make_shared<TweenState>());
    tween->owner = std::move(owner);
    tween->duration = duration;
    tween->apply = std::move(apply);
    return Tween(tween);
}

std::vector<Tween> Tweener::TweensOf(const Lifetime& owner) const {
    std::vector<Tween> found;
    for (const auto& tween : tweens)
        if (tween->apply && tween->IsRunning() && tween->owner.lock() == owner.lock()) found.emplace_back(tween);
    return found;
}

void Tweener::Tick(double scaledSeconds, double unscaledSeconds) {
    // By index: completions start further tweens, which begin with the next tick.
    for (size_t index = 0, count = tweens.size(); index < count; ++index) {
        // The state lives on the heap, so this reference survives the vector growing.
        TweenState& tween = *tweens[index];
        const double seconds = tween.isUnscaled ? unscaledSeconds : scaledSeconds;
        // Two words, which the action holds without a heap block of its own.
        if (tween.IsRunning()) InvokeSafely([&tween, seconds] { tween.Advance(seconds); });
    }
    std::erase_if(tweens, [](const auto& tween) { return !tween->IsRunning(); });
}

}  // namespace lumarix
