#pragma once

#include "engine/scene/Graphic.h"
#include "engine/scene/Sprite.h"

namespace lumarix {

/// Shows a sprite. Without a size it takes its art's own; a `round` one is cut to a circle.
class Image : public Graphic {
    Q_OBJECT
    Q_PROPERTY(QString art READ Art WRITE SetArt)
    Q_PROPERTY(Fit fit MEMBER fit)
    /// The width of the art's border, which keeps its size while the middle stretches.
    Q_PROPERTY(double slice MEMBER slice)
    /// Where art that does not match its rectangle's shape sits in it, from the top left (0) to the bottom right
    /// (1): a covering background that stands on its lower edge keeps that edge with "0.5,1".
    Q_PROPERTY(QPointF align MEMBER align)
    /// Kept on disk once drawn, for the next start to read instead of drawing it: for the loading screen's slow art.
    Q_PROPERTY(bool keeps MEMBER keeps)

public:
    enum Fit { Contain, Cover, Stretch };
    Q_ENUM(Fit)

    const Sprite& GetSprite() const { return sprite; }
    void SetSprite(Sprite other);

    void SetFit(Fit other) { fit = other; }
    void SetKeeps(bool value) { keeps = value; }

protected:
    void componentComplete() override;
    Raster Paint(Vec2 size, double pixelsPerUnit) override;

private:
    QString Art() const { return QString::fromStdString(sprite.Name()); }
    void SetArt(const QString& name) { SetSprite(name.isEmpty() ? Sprite() : Sprite::Art(name.toStdString())); }
    QImage Draw(QSize pixels, double pixelsPerUnit) const;

    Sprite sprite;
    Fit fit = Contain;
    double slice = 0;
    QPointF align{0.5, 0.5};
    bool keeps = false;
};

}  // namespace lumarix
