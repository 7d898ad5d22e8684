#pragma once

#include "engine/Geometry.h"

namespace lumarix {

struct PointerEvent {
    /// In world space: canvas units from the bottom left.
    Vec2 position;
    /// The same place in the window's pixels, y upwards, for judging how far a finger moved.
    Vec2 pixels;
};

/// What a scene item implements to hear of presses on itself and on the items inside it.
class PointerListener {
public:
    virtual void OnPointerDown(const PointerEvent&) {}
    virtual void OnPointerDrag(const PointerEvent&) {}
    virtual void OnPointerUp(const PointerEvent&, bool /*isStillOver*/) {}
    /// A scroll view took the press over, or the item stopped taking input.
    virtual void OnPointerCancel() {}

    /// Unless it does, a drag that starts here scrolls the scroll view around it.
    virtual bool KeepsDrags() const { return false; }

protected:
    ~PointerListener() = default;
};

}  // namespace lumarix
