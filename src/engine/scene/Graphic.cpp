/*
 * Keeps a picture of a node, repaints it when its look, size or resolution changes, and gives it
 * to Qt's scene graph with its own transform. SetColor and SetFillAmount do not paint but mark the
 * picture stale; the next OnPresent chooses a resolution, has the subclass paint, and works out
 * the placement in device pixels. Qt then calls updatePaintNode, which builds a new texture when
 * needsTexture is set and otherwise just moves the old one. Tint and CutToFill are steps for a
 * subclass's Paint to call.
 */
#include "engine/scene/Graphic.h"

#include <QPainter>
#include <QPainterPath>
#include <QQuickWindow>
#include <QSGImageNode>
#include <QSGTransformNode>
#include <algorithm>

namespace lumarix {
namespace {

/// A picture is drawn anew at the size it rests at. A slow idle clip holds each step for several frames while it waits
/// to have gone half a pixel, so a short rest would have its parts drawn again at every step.
constexpr int kFramesToSettle = 30;
/// A still picture is drawn as a screenshot needs it, sharp after a few frames.
constexpr int kFramesToSettleExactly = 3;
// Shares of the usual pixels per unit. At a usual 2, a resting graphic is painted to its exact
// size between 0.1 and 6, so zooming far in does not ask for a huge image.
constexpr double kLeastZoom = 0.05;
constexpr double kMostZoom = 3;

bool IsNear(double a, double b, double tolerance) { return std::abs(a - b) <= tolerance; }

bool IsPlainShift(const QTransform& transform) {
    constexpr double kTolerance = 0.001;
    return IsNear(transform.m11(), 1, kTolerance) && IsNear(transform.m22(), 1, kTolerance) &&
           IsNear(transform.m12(), 0, kTolerance) && IsNear(transform.m21(), 0, kTolerance);
}

}  // namespace

Color Graphic::GetColor() const { return {ink.redF(), ink.greenF(), ink.blueF(), Alpha()}; }

void Graphic::SetColor(Color color) {
    const auto channel = [](double value) { return static_cast<float>(std::clamp(value, 0.0, 1.0)); };
    // The ink stays opaque and the alpha goes to the node, so a fade needs no repaint.
    const QColor opaque = QColor::fromRgbF(channel(color.r), channel(color.g), channel(color.b));
    if (std::exchange(ink, opaque) != opaque) Invalidate();
    SetAlpha(color.a);
}

void Graphic::SetQtColor(const QColor& color) {
    // A fully opaque colour leaves the node's alpha as it was, so writing a plain colour does not
    // undo a fade.
    SetColor({color.redF(), color.greenF(), color.blueF(), color.alpha() < 255 ? color.alphaF() : Alpha()});
}

Tween Graphic::TweenColor(Color to, double seconds) {
    return TweenValue([this] { return GetColor(); }, [this](Color value) { SetColor(value); }, to, seconds);
}

void Graphic::SetFillAmount(double amount) {
    amount = std::clamp(amount, 0.0, 1.0);
    if (std::exchange(fillAmount, amount) != amount) Invalidate();
}

Tween Graphic::TweenFill(double to, double seconds) {
    return TweenValue([this] { return fillAmount; }, [this](double value) { SetFillAmount(value); }, to, seconds);
}

QSize Graphic::ToPixels(Vec2 size, double pixelsPerUnit) {
    return QSizeF(size.x * pixelsPerUnit, size.y * pixelsPerUnit).toSize().expandedTo({1, 1});
}

void Graphic::Tint(QImage& image) const {
    if (ink == Qt::white) return;
    const QRgb tint = ink.rgb();
    // Needs 32-bit pixels. Scaling the colour down and leaving alpha alone keeps premultiplied
    // pixels valid, with no channel above its alpha: 200 under a tint of 128 becomes 100.
    for (QRgb& pixel : std::span(reinterpret_cast<QRgb*>(image.bits()), image.sizeInBytes() / sizeof(QRgb)))
        pixel = qRgba(qRed(pixel) * qRed(tint) / 255, qGreen(pixel) * qGreen(tint) / 255,
                      qBlue(pixel) * qBlue(tint) / 255, qAlpha(pixel));
}

void Graphic::CutToFill(QImage& image) const {
    if (fillAmount >= 1) return;
    // The image may have come without an alpha channel, and erasing needs one.
    image.convertTo(QImage::Format_ARGB32_Premultiplied);
    const QRectF box = image.rect();
    QPainterPath rest;
    if (sweep == Rightwards) rest.addRect(box.adjusted(box.width() * fillAmount, 0, 0, 0));
    if (sweep == Upwards) rest.addRect(box.adjusted(0, 0, 0, -box.height() * fillAmount));
    if (sweep == Clockwise) {
        rest.moveTo(box.center());
        // Qt's angles run counterclockwise from three o'clock, so this erases backwards from the
        // top: a fill of 0.25 sweeps 270 degrees and leaves the quarter from twelve to three. The
        // tripled box puts the arc beyond the image's corners.
        rest.arcTo(box.adjusted(-box.width(), -box.height(), box.width(), box.height()), 90, 360 * (1 - fillAmount));
    }
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setCompositionMode(QPainter::CompositionMode_DestinationOut);
    painter.fillPath(rest, Qt::black);
}

// While its scale changes a graphic is resampled; once it rests it is drawn anew, sharp at that size.
double Graphic::ChooseResolution(const Projection& projection) {
    const QTransform& toDevice = projection.toDevice;
    const double shown =
        std::max(std::hypot(toDevice.m11(), toDevice.m12()), std::hypot(toDevice.m21(), toDevice.m22()));
    const double usual = projection.pixelsPerUnit;
    const bool rests = IsNear(std::exchange(lastResolution, shown), shown, 1e-7);
    const int settled = projection.isExact ? kFramesToSettleExactly : kFramesToSettle;
    framesAtRest = rests ? std::min(framesAtRest + 1, kFramesToSettle) : 0;

    if (framesAtRest >= settled && shown >= usual * kLeastZoom && shown <= usual * kMostZoom)
        return IsNear(shown, paintedResolution, 1e-5) ? paintedResolution : shown;
    // While the scale moves the old picture serves, unless it was painted below the usual
    // resolution and is now stretched by over a tenth. With a usual 2 and a picture painted at 1,
    // reaching 1.2 brings a repaint at 2.
    const bool hasOutgrown = paintedResolution < usual && shown > paintedResolution * 1.1;
    return paintedResolution == 0 || hasOutgrown ? usual : paintedResolution;
}

void Graphic::OnPresent(const Projection& projection) {
    const Vec2 size = Size();
    const double resolution = ChooseResolution(projection);
    if (isStale || size != paintedSize || resolution != paintedResolution) {
        raster = size.x > 0 && size.y > 0 && fillAmount > 0 ? Paint(size, resolution) : Raster{};
        paintedSize = size;
        paintedResolution = resolution;
        isStale = false;
        needsTexture = true;
        update();
        Changed(false);
    }

    const Vec2 centre = LowerLeft() + size / 2 + raster.offset;
    QTransform placed = projection.toDevice;
    // These calls act on a point in reverse order: image pixels are centred, then shrunk to units
    // and flipped, since the node's y grows upwards and the image's downwards.
    placed.translate(centre.x, centre.y).scale(1 / resolution, -1 / resolution);
    placed.translate(-raster.image.width() / 2.0, -raster.image.height() / 2.0);
    if (IsPlainShift(placed)) {
        // The software renderer rounds every plain shift itself, unless a trace of scale stops it.
        constexpr double kTrace = 1.0002;
        // Positions that hover around a half then round the same way: 10.4999 and 10.5001 both
        // give 11.
        constexpr double kTieBreak = 0.01;
        placed = glides ? placed.scale(kTrace, kTrace)
                        : QTransform::fromTranslate(std::round(placed.dx() + kTieBreak),
                                                    std::round(placed.dy() + kTieBreak));
    }
    if (std::exchange(placement, placed) != placed) {
        update();
        Changed(false);
    }
    pixelRatio = projection.pixelRatio;
}

void Graphic::OnConceal() {
    raster = {};
    paintedResolution = 0;
    isStale = true;
    update();
}

QSGNode* Graphic::updatePaintNode(QSGNode* old, UpdatePaintNodeData*) {
    if (raster.image.isNull()) {
        delete old;
        return nullptr;
    }
    auto* const transform = old ? static_cast<QSGTransformNode*>(old) : new QSGTransformNode;
    // The flag is read first so that it is cleared for a new node too; the other order would build
    // the same texture again on the next call.
    if (std::exchange(needsTexture, false) || !old) {
        delete transform->firstChild();
        QSGImageNode* const picture = window()->createImageNode();
        picture->setTexture(window()->createTextureFromImage(raster.image));
        picture->setOwnsTexture(true);
        picture->setFiltering(QSGTexture::Linear);
        picture->setSourceRect(raster.image.rect());
        picture->setRect(raster.image.rect());
        transform->appendChildNode(picture);
    }
    // The placement is in device pixels and Qt's scene in logical ones: at a ratio of 2, x 300
    // becomes 150.
    transform->setMatrix(placement * QTransform::fromScale(1 / pixelRatio, 1 / pixelRatio));
    return transform;
}

}  // namespace lumarix
