/*
 * Fills the node's bounds, rounded to whole device pixels, with one colour, and tells how much
 * light passes through. Presenting stores the box and asks for a repaint if it changed; painting
 * then reads it.
 */
#include "engine/scene/Shade.h"

#include <QQuickWindow>
#include <QSGRectangleNode>

namespace lumarix {

void Shade::OnPresent(const Projection& projection) {
    const QRectF pixels = projection.toDevice.mapRect(Bounds()).toRect();
    const QRectF placed(pixels.topLeft() / projection.pixelRatio, pixels.size() / projection.pixelRatio);
    if (std::exchange(box, placed) == placed) return;
    update();
    pixelRatio = projection.pixelRatio;
    Changed(false);
}

// An upright shade lets through what its colour's alpha leaves of the light behind it.
Veil Shade::OwnVeil(const Projection& projection) const {
    // Turned or sheared, the shade would not fill its mapped box, so it claims no veil.
    if (projection.toDevice.type() > QTransform::TxScale) return {};
    return {projection.toDevice.mapRect(Bounds()), 1 - color.alphaF() * projection.opacity};
}

QSGNode* Shade::updatePaintNode(QSGNode* old, UpdatePaintNodeData*) {
    auto* const rectangle = old ? static_cast<QSGRectangleNode*>(old) : window()->createRectangleNode();
    rectangle->setRect(box);
    rectangle->setColor(color);
    return rectangle;
}

}  // namespace lumarix
