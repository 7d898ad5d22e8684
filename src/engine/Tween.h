#pragma once

#include "engine/Ease.h"
#include "engine/Routine.h"

namespace lumarix {

struct TweenState;

/// A weak handle to a tween or a delayed call: it may be kept, dropped or awaited.
/// `frame.TweenScale(1, 0.4).Eased(Ease::OutBack).Delay(0.1).Then(onComplete);`
class Tween {
public:
    Tween() = default;
    explicit Tween(std::weak_ptr<TweenState> state) : state(std::move(state)) {}

    /// OutQuad unless set.
    Tween Eased(Ease ease) const;
    /// The start value is read when the delay is over.
    Tween Delay(double seconds) const;
    /// Back and forth for ever.
    Tween Yoyo() const;
    /// From the start again for ever.
    Tween Repeat() const;
    Tween Unscaled() const;
    Tween Then(Action onComplete) const;

    bool IsRunning() const;
    void Kill() const;
    /// Jumps to the end and runs the completion.
    void Complete() const;

    Until operator co_await() const;

private:
    template <class Field>
    Tween With(Field TweenState::*field, Field value) const;

    std::weak_ptr<TweenState> state;
};

}  // namespace lumarix
