#include "engine/scene/Stage.h"

#include <QThread>
#include <QThreadPool>

namespace lumarix {
namespace {

constexpr double kUnitsPerWheelAngle = 3;
constexpr int kFramesToSharpen = 4;
/// What lies beneath a dimming is shown in one frame of this many steps, which is one that takes the slow steps.
constexpr int kStepsToShowDimmed = 6;
/// A frame that changes less than this share of the window is drawn by one of the painter's threads.
constexpr double kShareDrawnAlone = 1.0 / 8;
// The shapes of phones, width over height, which the canvas grows to fill; past them the sky shows.
constexpr double kWidestShape = 9.0 / 16;
constexpr double kTallestShape = 9.0 / 21;

// Where a span of `units` lands in a window `pixels` long, from its first whole pixel.
double FirstPixel(double pixels, double units, double scale) { return std::floor((pixels - units * scale) / 2 + 0.01); }

}  // namespace

Stage::Stage(QSize size, Sprite sky) {
    resize(size);
    setColor(Qt::black);
    backdrop.SetSprite(std::move(sky));
    backdrop.SetFit(Image::Cover);
    backdrop.setParentItem(contentItem());
    canvas.setProperty("anchor", Node::BottomLeft);
    canvas.SetSize(kCanvasSize);
    canvas.setClip(true);
    canvas.setParentItem(contentItem());
    FitCanvas();
}

void Stage::resizeEvent(QResizeEvent* event) {
    QQuickWindow::resizeEvent(event);
    FitCanvas();  // before the next frame, for a tap may come first
    Resized();
    Wake();
}

// The canvas takes a whole number of pixels, so that full screens meet its edges exactly.
double Stage::PixelsPerUnit() const {
    const double widest = std::min<double>(width(), height() * kCanvasSize.x / kCanvasSize.y);
    return std::max(1.0, std::floor(widest * devicePixelRatio())) / kCanvasSize.x;
}

QTransform Stage::WorldToDevice() const {
    const double scale = PixelsPerUnit();
    const double left = FirstPixel(width() * devicePixelRatio(), kCanvasSize.x, scale);
    const double top = FirstPixel(height() * devicePixelRatio(), kCanvasSize.y, scale);
    return QTransform::fromTranslate(left, top + kCanvasSize.y * scale).scale(scale, -scale);
}

// The canvas reaches the window's edges along its longer side, up to the shape of the longest phone, and starts on the
// same whole pixel as the window so that a full screen meets the edge exactly.
void Stage::FitCanvas() {
    const double scale = PixelsPerUnit();
    const Vec2 window = Vec2{double(width()), double(height())} * devicePixelRatio();
    const Vec2 reach{std::clamp(window.x / scale, kCanvasSize.x, kCanvasSize.y * kWidestShape),
                     std::clamp(window.y / scale, kCanvasSize.y, kCanvasSize.x / kTallestShape)};
    const double left = FirstPixel(window.x, reach.x, scale) - FirstPixel(window.x, kCanvasSize.x, scale);
    const double top = FirstPixel(window.y, reach.y, scale) - FirstPixel(window.y, kCanvasSize.y, scale);
    canvas.SetSize(reach);
    canvas.SetPosition(Vec2{left, kCanvasSize.y * scale - reach.y * scale - top} / scale);
}

void Stage::Present(bool isExact, int frames) {
    takesSlowSteps = takesSlowSteps != (frames % 2 == 1);
    stepsSinceDimmedShown += frames;
    // A frame that takes no slow steps after one in which only slow clips moved would show nothing.
    if (!isExact && !takesSlowSteps && skipsQuickFrames) return;
    const bool showsDimmed = isExact || (takesSlowSteps && stepsSinceDimmedShown >= kStepsToShowDimmed);
    if (showsDimmed) stepsSinceDimmedShown = 0;
    const unsigned long long quickChanges = Node::QuickChanges();
    FitCanvas();
    const double ratio = devicePixelRatio();
    const double scale = PixelsPerUnit();
    const Vec2 window = Vec2{double(width()), double(height())} * ratio;
    backdrop.SetActive((window - canvas.Size() * scale).Length() >= 1);
    backdrop.SetSize(window);
    backdrop.Present(
        {QTransform::fromTranslate(window.x / 2, window.y / 2).scale(1, -1), 1, ratio, isExact, takesSlowSteps});
    const Projection projection{WorldToDevice(), scale, ratio, isExact, takesSlowSteps, showsDimmed};
    InvokeSafely([this, &projection] { canvas.Present(projection); });  // small enough to need no heap block
    skipsQuickFrames = !isExact && Node::QuickChanges() == quickChanges;
    DrawAloneWhenLittleChanges(Node::TakeChangedPixels() < window.x * window.y * kShareDrawnAlone);
}

// Qt's painter hands each fill of a hundred lines or more to the threads of its pool, in pieces, and waits for them.
// On the small changes of a still screen the hand-overs cost more than they save: one thread takes all the pieces.
void Stage::DrawAloneWhenLittleChanges(bool isLittle) {
    if (std::exchange(drawsAlone, isLittle) == isLittle) return;
    QThreadPool::globalInstance()->setMaxThreadCount(isLittle ? 1 : QThread::idealThreadCount());
}

QImage Stage::Screenshot() {
    for (int frame = 0; frame < kFramesToSharpen; ++frame) Present(true, 1);
    return grabWindow();
}

PointerEvent Stage::ToPointerEvent(QPointF inWindow) const {
    const QPointF world = WorldToDevice().inverted().map(inWindow * devicePixelRatio());
    return {{world.x(), world.y()}, {inWindow.x(), height() - inWindow.y()}};
}

bool Stage::event(QEvent* event) {
    if (!event->isPointerEvent()) return QQuickWindow::event(event);
    InvokeSafely([&] { Route(*event); });
    event->accept();
    Wake();  // what a finger sets going shows at once
    return true;
}

void Stage::Wake() {
    if (std::exchange(skipsQuickFrames, false)) Woken();
}

void Stage::Route(QEvent& event) {
    if (event.type() == QEvent::TouchCancel) {
        finger.reset();
        return pointer.Cancel();
    }
    if (const auto* touch = dynamic_cast<QTouchEvent*>(&event)) return RouteTouch(*touch);

    const auto* mouse = dynamic_cast<QSinglePointEvent*>(&event);
    if (!mouse) return;
    const PointerEvent at = ToPointerEvent(mouse->position());
    const bool isMainButton = mouse->button() == Qt::LeftButton;
    if (event.type() == QEvent::MouseButtonPress && isMainButton) pointer.Press(at);
    if (event.type() == QEvent::MouseMove) pointer.Move(at);
    if (event.type() == QEvent::MouseButtonRelease && isMainButton) pointer.Release(at);
    if (const auto* wheel = dynamic_cast<QWheelEvent*>(&event))
        pointer.Wheel(at.position, -wheel->angleDelta().y() * kUnitsPerWheelAngle);
}

void Stage::RouteTouch(const QTouchEvent& touch) {
    for (const QEventPoint& point : touch.points()) {
        if (!finger && point.state() == QEventPoint::Pressed) finger = point.id();
        if (finger != point.id()) continue;
        const PointerEvent at = ToPointerEvent(point.position());
        if (point.state() == QEventPoint::Pressed) pointer.Press(at);
        if (point.state() == QEventPoint::Updated) pointer.Move(at);
        if (point.state() == QEventPoint::Released) {
            finger.reset();
            pointer.Release(at);
        }
    }
}

}  // namespace lumarix
