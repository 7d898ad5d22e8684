#pragma once

#include "engine/scene/Node.h"
#include "engine/scene/Pointer.h"

namespace lumarix {

/// Hands the raw presses, drags and releases on its rectangle (or circle, when `round`) to game code.
class PointerArea : public Node, public PointerListener {
    Q_OBJECT

public:
    using Callback = std::function<void(const PointerEvent&)>;
    Callback OnDown;
    Callback OnDrag;
    /// Comes after every press, wherever and however it ends.
    Callback OnUp;

    bool Catches(Vec2 local) const override { return Covers(local, {}); }
    bool KeepsDrags() const override { return true; }
    void OnPointerDown(const PointerEvent& event) override { Forward(OnDown, event); }
    void OnPointerDrag(const PointerEvent& event) override { Forward(OnDrag, event); }
    void OnPointerUp(const PointerEvent& event, bool) override { Forward(OnUp, event); }
    void OnPointerCancel() override { Forward(OnUp, last); }

private:
    void Forward(Callback callback, PointerEvent event) {
        last = event;
        if (callback) callback(event);
    }

    PointerEvent last;
};

}  // namespace lumarix
