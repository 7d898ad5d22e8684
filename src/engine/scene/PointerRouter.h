#pragma once

#include <QPointer>

#include "engine/scene/Node.h"
#include "engine/scene/Pointer.h"

namespace lumarix {

/// Finds what lies under the one finger, and follows its press through to the release.
class PointerRouter {
public:
    explicit PointerRouter(Node& canvas) : canvas(canvas) {}

    /// The item that would hear of a press at this world position, if any.
    Node* ListenerAt(Vec2 world) const;

    void Press(const PointerEvent& event);
    void Move(const PointerEvent& event);
    void Release(const PointerEvent& event);
    void Cancel();
    void Wheel(Vec2 world, double units) const;

private:
    void BeginDrag(const PointerEvent& event);

    Node& canvas;
    QPointer<Node> pressed;
    Vec2 pressPixels;
    bool isDragging = false;
};

}  // namespace lumarix
