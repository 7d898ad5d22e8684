/*
 * Shows a sprite as a Graphic, fitted or sliced into the node's rectangle. Paint builds a key and
 * asks RasterCache for the picture, with Draw as the way to make it, then cuts the fill from its
 * own copy. Draw fits or slices the art, rounds it and tints it, in that order.
 */
#include "engine/scene/Image.h"

#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <array>

#include "engine/scene/RasterCache.h"

namespace lumarix {
namespace {

void DrawSliced(QPainter& painter, const QImage& whole, QSize target, int border) {
    // Each border gets less than half of the art, so the middle keeps a pixel to stretch: art 9
    // wide allows 4. A target 60 wide limits a border of 40 to 30.
    border =
        std::min({border, target.width() / 2, target.height() / 2, (whole.width() - 1) / 2, (whole.height() - 1) / 2});
    const auto patch = [border](QSize size, int column, int row) {
        const std::array xs{0, border, size.width() - border, size.width()};
        const std::array ys{0, border, size.height() - border, size.height()};
        return QRect(xs[column], ys[row], xs[column + 1] - xs[column], ys[row + 1] - ys[row]);
    };
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 3; ++column)
            painter.drawImage(patch(target, column, row), whole, patch(whole.size(), column, row));
}

void CutToCircle(QPainter& painter, const QRectF& box) {
    QPainterPath corners;
    corners.addRect(box);
    corners.addEllipse(box);
    painter.setCompositionMode(QPainter::CompositionMode_DestinationOut);
    // The path's default odd-even rule makes the ellipse a hole in the rectangle, so only the
    // corners are erased.
    painter.fillPath(corners, Qt::black);
}

bool IsOpaque(const QImage& image) {
    const std::span pixels(reinterpret_cast<const QRgb*>(image.constBits()), image.sizeInBytes() / sizeof(QRgb));
    return std::ranges::all_of(pixels, [](QRgb pixel) { return qAlpha(pixel) == 255; });
}

}  // namespace

void Image::SetSprite(Sprite other) {
    if (std::exchange(sprite, other) != other) Invalidate();
}

void Image::componentComplete() {
    Graphic::componentComplete();
    if (!HasOwnSize()) SetSize(sprite.Size());
}

Graphic::Raster Image::Paint(Vec2 size, double pixelsPerUnit) {
    if (!sprite) return {};
    const QSize pixels = ToPixels(size, pixelsPerUnit);
    // The key must name whatever changes what Draw returns, or one picture would be shown for
    // another. The fill amount stays out because it is cut after the lookup.
    QString key =
        QString::asprintf("%s %dx%d %d %g %d %x %g,%g", sprite.Name().c_str(), pixels.width(), pixels.height(), fit,
                          slice * pixelsPerUnit, isRound, QtColor().rgb(), align.x(), align.y());
    if (keeps) key += QString::fromStdString(" " + sprite.Stamp());
    const RasterCache::Keep keep = keeps ? RasterCache::Keep::OnDisk : RasterCache::Keep::InMemory;
    QImage image = RasterCache::Get(
        key, [&] { return Draw(pixels, pixelsPerUnit); }, keep);
    CutToFill(image);
    return {image, {}};
}

QImage Image::Draw(QSize pixels, double pixelsPerUnit) const {
    QImage image = RasterCache::Blank(pixels);
    QPainter painter(&image);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    if (slice > 0) {
        QImage whole = RasterCache::Blank(ToPixels(sprite.Size(), pixelsPerUnit));
        QPainter wholePainter(&whole);
        sprite.Draw(wholePainter, whole.rect());
        wholePainter.end();
        DrawSliced(painter, whole, pixels, qRound(slice * pixelsPerUnit));
    } else {
        // Indexed by Fit, so both must keep the same order.
        constexpr Qt::AspectRatioMode kModes[] = {Qt::KeepAspectRatio, Qt::KeepAspectRatioByExpanding,
                                                  Qt::IgnoreAspectRatio};
        const QSizeF drawn = QSizeF(sprite.Size().x, sprite.Size().y).scaled(pixels, kModes[fit]);
        // Negative under Cover: art of 200 by 100 covering 100 by 100 has a spare width of -100,
        // and an align of 0.5 starts it at x -50.
        const QSizeF spare = QSizeF(pixels) - drawn;
        sprite.Draw(painter, {{spare.width() * align.x(), spare.height() * align.y()}, drawn});
    }
    if (isRound) CutToCircle(painter, image.rect());
    painter.end();

    Tint(image);
    // The renderer draws nothing beneath an image that has no alpha channel.
    if (IsOpaque(image)) image.reinterpretAsFormat(QImage::Format_RGB32);
    return image;
}

}  // namespace lumarix
