#include "engine/scene/Stage.h"

namespace lumarix {
namespace {

constexpr double kUnitsPerWheelAngle = 3;
constexpr int kFramesToSharpen = 4;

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
}

// The canvas takes a whole number of pixels, so that full screens meet its edges exactly.
double Stage::PixelsPerUnit() const {
    const double widest = std::min<double>(width(), height() * kCanvasSize.x / kCanvasSize.y);
    return std::max(1.0, std::floor(widest * devicePixelRatio())) / kCanvasSize.x;
}

QTransform Stage::WorldToDevice() const {
    const double scale = PixelsPerUnit();
    const double left = std::floor((width() * devicePixelRatio() - kCanvasSize.x * scale) / 2 + 0.01);
    const double top = std::floor((height() * devicePixelRatio() - kCanvasSize.y * scale) / 2 + 0.01);
    return QTransform::fromTranslate(left, top + kCanvasSize.y * scale).scale(scale, -scale);
}

void Stage::Present(bool isExact) {
    const double ratio = devicePixelRatio();
    const double scale = PixelsPerUnit();
    const Vec2 window = Vec2{double(width()), double(height())} * ratio;
    backdrop.SetActive((window - kCanvasSize * scale).Length() >= 1);
    backdrop.SetSize(window);
    takesSlowSteps = !takesSlowSteps;
    backdrop.Present(
        {QTransform::fromTranslate(window.x / 2, window.y / 2).scale(1, -1), 1, ratio, isExact, takesSlowSteps});
    InvokeSafely([&] { canvas.Present({WorldToDevice(), scale, ratio, isExact, takesSlowSteps}); });
}

QImage Stage::Screenshot() {
    for (int frame = 0; frame < kFramesToSharpen; ++frame) Present(true);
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
    return true;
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
