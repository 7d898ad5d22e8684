#pragma once

#include <QImage>

#include "engine/scene/Node.h"

namespace lumarix {

/// A node that shows a picture of itself, drawn when first shown and at the size it is shown.
class Graphic : public Node {
    Q_OBJECT
    Q_PROPERTY(QColor color READ QtColor WRITE SetQtColor)
    Q_PROPERTY(double fill READ FillAmount WRITE SetFillAmount)
    Q_PROPERTY(Sweep sweep MEMBER sweep)

public:
    /// The way a fill grows. Clockwise starts at the top.
    enum Sweep { Rightwards, Upwards, Clockwise };
    Q_ENUM(Sweep)

    Graphic() { setFlag(ItemHasContents); }

    /// A label's ink, or the tint of anything else. Its alpha is the node's.
    Color GetColor() const;
    void SetColor(Color color);
    Tween TweenColor(Color to, double seconds);

    double FillAmount() const { return fillAmount; }
    void SetFillAmount(double amount);
    Tween TweenFill(double to, double seconds);

    /// Moves between pixels, so that parts which drift slowly together do not jitter against each other.
    bool glides = false;

protected:
    struct Raster {
        QImage image;
        /// Where the image's centre lies, from the node's centre.
        Vec2 offset;
    };

    virtual Raster Paint(Vec2 size, double pixelsPerUnit) = 0;
    void Invalidate() { isStale = true; }

    QColor QtColor() const { return ink; }
    static QSize ToPixels(Vec2 size, double pixelsPerUnit);
    /// Multiplies the image by the colour, and cuts away what the fill amount has not reached.
    void Tint(QImage& image) const;
    void CutToFill(QImage& image) const;

    void OnPresent(const Projection& projection) override;
    void OnConceal() override;
    QRectF DrawnBounds() const override { return placement.mapRect(QRectF(raster.image.rect())); }
    QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData*) override;

    Sweep sweep = Rightwards;

private:
    void SetQtColor(const QColor& color);
    double ChooseResolution(const Projection& projection);

    QColor ink = Qt::white;
    double fillAmount = 1;

    Raster raster;
    Vec2 paintedSize;
    double paintedResolution = 0;
    double lastResolution = 0;
    int framesAtRest = 0;
    bool isStale = true;
    bool needsTexture = false;
    QTransform placement;
    double pixelRatio = 1;
};

}  // namespace lumarix
