/*
 * Implements the handle through which a tween is set up, stopped and awaited. Each setter writes
 * one field of the shared state and returns a copy of the handle, so calls chain; once the state
 * is gone they do nothing.
 */
#include "engine/Tween.h"

#include "engine/Tweener.h"

namespace lumarix {

template <class Field>
Tween Tween::With(Field TweenState::*field, Field value) const {
    if (const auto tween = state.lock()) (*tween).*field = std::move(value);
    return *this;
}

Tween Tween::Eased(Ease ease) const { return With(&TweenState::ease, ease); }
Tween Tween::Delay(double seconds) const { return With(&TweenState::delay, seconds); }
Tween Tween::Yoyo() const { return With(&TweenState::loop, TweenLoop::Yoyo); }
Tween Tween::Repeat() const { return With(&TweenState::loop, TweenLoop::Repeat); }
Tween Tween::Unscaled() const { return With(&TweenState::isUnscaled, true); }
Tween Tween::Then(Action onComplete) const { return With(&TweenState::onComplete, std::move(onComplete)); }

bool Tween::IsRunning() const {
    const auto tween = state.lock();
    return tween && tween->IsRunning();
}

// Skips the completion. The state itself stays until the tweener next clears out what has ended.
void Tween::Kill() const { With(&TweenState::isOver, true); }

void Tween::Complete() const {
    if (const auto tween = state.lock()) tween->Complete();
}

Until Tween::operator co_await() const {
    // The copy is weak too, so waiting does not keep the tween alive.
    return Until([tween = *this] { return !tween.IsRunning(); });
}

}  // namespace lumarix
