#pragma once

#include "engine/Singleton.h"
#include "engine/Tween.h"

namespace lumarix {

enum class TweenLoop { None, Repeat, Yoyo };

struct TweenState {
    Lifetime owner;
    double duration = 0;
    /// Takes the eased share of the way. A delayed call has none.
    std::function<void(double)> apply;
    Action onComplete;
    Ease ease = Ease::OutQuad;
    TweenLoop loop = TweenLoop::None;
    double delay = 0;
    double elapsed = 0;
    bool isUnscaled = false;
    bool isOver = false;

    bool IsRunning() const { return !isOver && !owner.expired(); }
    void Advance(double seconds);
    void Complete();
};

/// Moves every tween and delayed call on.
class Tweener : public Singleton<Tweener> {
public:
    Tween Add(Lifetime owner, double duration, std::function<void(double)> apply);
    /// The owner's running tweens, without its delayed calls.
    std::vector<Tween> TweensOf(const Lifetime& owner) const;

    void Tick(double scaledSeconds, double unscaledSeconds);
    void KillAll() { tweens.clear(); }

private:
    std::vector<std::shared_ptr<TweenState>> tweens;
};

}  // namespace lumarix
