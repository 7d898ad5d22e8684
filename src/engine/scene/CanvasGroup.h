#pragma once

#include "engine/scene/Node.h"

namespace lumarix {

/// A node that switches input on and off for everything inside it.
class CanvasGroup : public Node {
    Q_OBJECT
    Q_PROPERTY(bool interactable MEMBER interactable)
    Q_PROPERTY(bool blocksRaycasts MEMBER blocksRaycasts)
    Q_PROPERTY(bool opaque MEMBER isOpaque)

public:
    /// While off, presses inside are swallowed and do nothing.
    bool interactable = true;
    /// While off, presses pass through to whatever lies beneath.
    bool blocksRaycasts = true;

    void SetInput(bool isOn) { interactable = blocksRaycasts = isOn; }

    bool LetsPointersIn() const override { return blocksRaycasts; }
    bool AllowsInteraction() const override { return interactable; }
    bool HidesSiblings() const override { return isOpaque && IsActive() && Alpha() >= 1; }

private:
    /// The layout's promise that it paints the whole canvas, so nothing beneath need be drawn.
    bool isOpaque = false;
};

}  // namespace lumarix
