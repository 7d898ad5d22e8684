#pragma once

#include "engine/scene/Node.h"

namespace lumarix {

/// An upright rectangle of one colour, which needs no picture: the dimming behind a popup, a ruled line.
class Shade : public Node {
    Q_OBJECT
    Q_PROPERTY(QColor color MEMBER color)

public:
    Shade() { setFlag(ItemHasContents); }

protected:
    void OnPresent(const Projection& projection) override;
    QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData*) override;
    QRectF DrawnBounds() const override { return {box.topLeft() * pixelRatio, box.size() * pixelRatio}; }
    Veil OwnVeil(const Projection& projection) const override;

private:
    QColor color = Qt::black;
    QRectF box;
    double pixelRatio = 1;
};

}  // namespace lumarix
