#pragma once

#include <QQuickWindow>

#include "engine/Event.h"
#include "engine/Singleton.h"
#include "engine/scene/Image.h"
#include "engine/scene/PointerRouter.h"

namespace lumarix {

/// The window. It holds the canvas, scaled to fit, and turns the mouse and the first finger into pointer events.
/// World space keeps the 1440 x 2880 middle of the canvas wherever the window is; on a phone's shape the canvas
/// itself grows to the window's edges, so that what fills it fills the window.
class Stage : public QQuickWindow, public Singleton<Stage> {
public:
    /// The backdrop fills whatever room the canvas leaves, on a window wider or taller than any phone.
    Stage(QSize size, Sprite backdrop);

    Node& Canvas() { return canvas; }
    const PointerRouter& Pointer() const { return pointer; }

    /// Hands the scene to Qt, which draws a frame only if something changed. The game's time has gone on by `frames`
    /// frames since the last call; the loop may sleep through one that would be left out.
    void Present(int frames = 1) { Present(false, frames); }
    /// While only slow clips move, the next frame would show nothing, unless a finger or a resize comes first.
    bool WouldLeaveOutNextFrame() const { return skipsQuickFrames && takesSlowSteps; }
    /// Draws the scene as it would look after a moment's rest.
    QImage Screenshot();

    QPointF ToWindow(Vec2 world) const { return (WorldToDevice().map(QPointF(world.x, world.y))) / devicePixelRatio(); }

    /// The canvas has been fitted to the window's new size.
    Event<> Resized;
    /// A finger or a resize wants its change shown in the very next frame.
    Event<> Woken;

protected:
    bool event(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void Present(bool isExact, int frames);
    void Wake();
    double PixelsPerUnit() const;
    QTransform WorldToDevice() const;
    void FitCanvas();
    void DrawAloneWhenLittleChanges(bool isLittle);
    PointerEvent ToPointerEvent(QPointF inWindow) const;
    void Route(QEvent& event);
    void RouteTouch(const QTouchEvent& touch);

    Image backdrop;
    Node canvas;
    PointerRouter pointer{canvas};
    std::optional<int> finger;
    bool takesSlowSteps = false;
    /// Since what lies beneath a dimming was last brought up to date.
    int stepsSinceDimmedShown = 0;
    /// Only slow clips moved in the last frame, so the next one that takes no slow steps would show nothing.
    bool skipsQuickFrames = false;
    bool drawsAlone = false;
};

}  // namespace lumarix
