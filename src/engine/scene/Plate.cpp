/*
 * Paints a slab in layers from the back: lip, face, gloss, rim, then the tint over all of them.
 * Paint takes the whole slab from RasterCache and cuts it to the fill afterwards, except for a
 * rightward fill, which is drawn afresh as a shorter slab. Colours come from `colors`, or from the
 * first look while that is empty.
 */
#include "engine/scene/Plate.h"

#include <QPainter>

#include "engine/scene/RasterCache.h"

namespace lumarix {
namespace {

// Outlines with whatever pen the painter holds, so the caller sets or clears it first.
void DrawSlab(QPainter& painter, const QRectF& box, double radius, const QBrush& brush) {
    radius = std::min({radius, box.width() / 2, box.height() / 2});
    painter.setBrush(brush);
    painter.drawRoundedRect(box, radius, radius);
}

QLinearGradient Downwards(const QRectF& box, const QColor& top, const QColor& bottom) {
    QLinearGradient gradient(box.topLeft(), box.bottomLeft());
    gradient.setStops({{0, top}, {1, bottom}});
    return gradient;
}

}  // namespace

void Plate::SetLook(int index) {
    // An index outside `looks` gives an empty list, which makes ColorAt fall back to look 0.
    colors = looks.value(index).toList();
    Invalidate();
}

void Plate::SetColors(std::initializer_list<Color> others) {
    colors.clear();
    for (const Color color : others)
        colors.append(QColor::fromRgbF(float(color.r), float(color.g), float(color.b), float(color.a)));
    Invalidate();
}

QColor Plate::ColorAt(qsizetype index) const {
    const QVariantList& list = colors.isEmpty() ? looks.value(0).toList() : colors;
    // A short list repeats its last colour: with two, the lip gets the bottom colour of the face.
    return list.isEmpty() ? QColor(Qt::white) : list[std::min(index, list.size() - 1)].value<QColor>();
}

Graphic::Raster Plate::Paint(Vec2 size, double pixelsPerUnit) {
    if (sweep == Rightwards && FillAmount() < 1) {
        // Never narrower than the slab is high, so the end stays round: 200 by 20 at 5% is 20
        // wide, not 10. The offset, here -90, keeps the left edges together.
        const double width = std::max(size.x * FillAmount(), std::min(size.x, size.y));
        return {Draw(ToPixels({width, size.y}, pixelsPerUnit), pixelsPerUnit), {(width - size.x) / 2, 0}};
    }
    const QSize pixels = ToPixels(size, pixelsPerUnit);
    // Must name everything that Draw's result depends on, or plates that differ would share one
    // image. The fill stays out, as it is cut from the copy below.
    const QString key = QString::asprintf("plate %dx%d %g %g %g %d %g %x %x %x %x %x", pixels.width(), pixels.height(),
                                          pixelsPerUnit, radius, lip, hasGloss, rim, rimColor.rgba(), ColorAt(0).rgba(),
                                          ColorAt(1).rgba(), ColorAt(2).rgba(), QtColor().rgb());
    QImage image = RasterCache::Get(key, [&] { return Draw(pixels, pixelsPerUnit); });
    CutToFill(image);
    return {image, {}};
}

QImage Plate::Draw(QSize pixels, double pixelsPerUnit) const {
    QImage image = RasterCache::Blank(pixels);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);

    const double corner = radius * pixelsPerUnit;
    const double depth = lip * pixelsPerUnit;
    // The lip is the same shape moved down by `depth`, so only its lowest strip shows beneath the
    // face.
    const QRectF face = QRectF(image.rect()).adjusted(0, 0, 0, -depth);
    if (lip > 0) DrawSlab(painter, face.translated(0, depth), corner, ColorAt(2));
    DrawSlab(painter, face, corner, Downwards(face, ColorAt(0), ColorAt(1)));
    if (hasGloss) {
        const double inset = std::min({corner, face.height() / 2, face.width() / 2}) * 0.5;
        const QRectF shine(face.left() + inset, face.top() + face.height() * 0.07, face.width() - 2 * inset,
                           face.height() * 0.32);
        DrawSlab(painter, shine, corner, Downwards(shine, {255, 255, 255, 92}, {255, 255, 255, 26}));
    }
    if (rim > 0) {
        // A pen straddles its path, so moving the path in by half its width keeps the rim within
        // the face. It comes last, for the slabs before it need no pen.
        const double half = rim * pixelsPerUnit / 2;
        painter.setPen({rimColor, 2 * half});
        DrawSlab(painter, face.adjusted(half, half, -half, -half), corner - half, Qt::NoBrush);
    }
    painter.end();
    Tint(image);
    return image;
}

}  // namespace lumarix
