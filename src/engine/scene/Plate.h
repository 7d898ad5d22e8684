#pragma once

#include "engine/scene/Graphic.h"

namespace lumarix {

/// A rounded slab with a gradient face, a lip beneath and a gloss on top: cards, buttons, bars and badges.
/// Filled rightwards it grows as a shorter slab, so a progress bar keeps its round end.
class Plate : public Graphic {
    Q_OBJECT
    /// One colour for a flat face, two for a gradient from the top, and a third for the lip.
    Q_PROPERTY(QVariantList colors MEMBER colors)
    /// Other such lists, for `SetLook`.
    Q_PROPERTY(QVariantList looks MEMBER looks)
    /// Half the shorter side at most, which is the default.
    Q_PROPERTY(double radius MEMBER radius)
    Q_PROPERTY(double lip MEMBER lip)
    Q_PROPERTY(bool gloss MEMBER hasGloss)
    Q_PROPERTY(double rim MEMBER rim)
    Q_PROPERTY(QColor rimColor MEMBER rimColor)

public:
    void SetLook(int index);
    void SetColors(std::initializer_list<Color> others);

protected:
    Raster Paint(Vec2 size, double pixelsPerUnit) override;

private:
    QColor ColorAt(qsizetype index) const;
    QImage Draw(QSize pixels, double pixelsPerUnit) const;

    QVariantList colors;
    QVariantList looks;
    double radius = kCanvasSize.y;
    double lip = 0;
    bool hasGloss = false;
    double rim = 0;
    QColor rimColor = Qt::white;
};

}  // namespace lumarix
