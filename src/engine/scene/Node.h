#pragma once

#include <QQuickItem>
#include <QTransform>
#include <string>
#include <vector>

#include "engine/Geometry.h"
#include "engine/Owner.h"

namespace lumarix {

/// How a node's own space reaches the screen in this frame.
struct Projection {
    QTransform toDevice;
    double pixelsPerUnit = 1;
    double pixelRatio = 1;
    /// Shows every movement, however small, as a still picture must.
    bool isExact = false;
    /// A movement of less than two of its least visible steps a frame is shown in every other frame only: at
    /// thirty steps a second it looks as smooth, and the slow clips on a screen then share the frames they cost
    /// instead of each drawing its own.
    bool takesSlowSteps = true;
    /// Whether what lies deep beneath a dimming is brought up to date in this frame. Its clips and counters go on,
    /// ten times a second, which through so little light looks as lively, and the frames between leave it alone.
    bool showsDimmed = true;

    /// The opacity that Qt draws the node's own space with, its parents' taken into it.
    double opacity = 1;
    /// The share of the light of what is drawn here that reaches the screen, through the dimming in front of it. A
    /// fade counts by the part of it that gets through.
    double seen = 1;
    /// Where everything drawn in this projection lies, in device pixels.
    QRectF area;

    /// How many of its least visible steps a movement must have gone to be shown in this frame.
    double StepsToShow() const { return isExact ? 0 : takesSlowSteps ? 1 : 2; }
};

/// What a drawing leaves of the light of whatever lies behind it, over a box of device pixels.
struct Veil {
    QRectF box;
    double passes = 1;

    bool Dims() const { return passes < 1 && !box.isEmpty(); }
    /// Both veils, as far as a single box can say: two of one darkness that lie side by side make one, and otherwise
    /// the larger stands for both.
    Veil With(const Veil& other) const;
};

/// An anchored rectangle, the base of every scene item and the only place that knows Qt's coordinates.
/// Its own space has its origin at the pivot; y is upwards and angles are counter-clockwise degrees.
class Node : public QQuickItem, public Owner {
    Q_OBJECT
    Q_PROPERTY(Anchor anchor MEMBER anchor)
    Q_PROPERTY(QPointF pivot MEMBER ownPivot)
    Q_PROPERTY(QPointF at MEMBER at)
    Q_PROPERTY(QSizeF size MEMBER extent NOTIFY extentChanged)
    Q_PROPERTY(double angle MEMBER angle)
    Q_PROPERTY(double zoom READ Zoom WRITE SetZoom)
    Q_PROPERTY(double alpha MEMBER alpha)
    Q_PROPERTY(bool active READ IsActive WRITE SetActive)
    Q_PROPERTY(bool blocks MEMBER blocks)
    Q_PROPERTY(bool round MEMBER isRound)
    Q_PROPERTY(bool clips READ clip WRITE setClip)

public:
    /// The point of the parent that `at` counts from, which is also the pivot unless one is set.
    /// The last six stretch with the parent, and along a stretched axis `size` is added to the parent's (to half of
    /// its width, for the two halves).
    // clang-format off
    enum Anchor { Centre, Top, Bottom, Left, Right, TopLeft, TopRight, BottomLeft, BottomRight,
                  Fill, Across, TopEdge, BottomEdge, LeftHalf, RightHalf };
    // clang-format on
    Q_ENUM(Anchor)

    ~Node() override;

    /// The anchored position.
    Vec2 Position() const { return {at.x(), at.y()}; }
    void SetPosition(Vec2 position) { at = {position.x, position.y}; }
    void SetX(double x) { at.setX(x); }
    void SetY(double y) { at.setY(y); }

    Vec2 Size() const;
    void SetSize(Vec2 size);
    void SetHeight(double height) { SetSize({Size().x, height}); }
    Vec2 Pivot() const;
    /// The rectangle's corners in its own space.
    Vec2 LowerLeft() const { return -(Size() * Pivot()); }
    Vec2 UpperRight() const { return LowerLeft() + Size(); }

    Vec2 Scale() const { return scaling; }
    void SetScale(Vec2 scale) { scaling = scale; }
    void SetScale(double scale) { scaling = {scale, scale}; }

    double Angle() const { return angle; }
    void SetAngle(double degrees) { angle = degrees; }

    /// Fades the items inside as well.
    double Alpha() const { return alpha; }
    void SetAlpha(double value) { alpha = value; }

    bool IsActive() const { return isActive; }
    /// Turned off, it also takes what lies inside it out of Qt's scene in the next frame, for Qt would otherwise go
    /// through all of it in every frame; turned on, it puts it back as it was.
    void SetActive(bool active);
    /// Active, and so is everything around it.
    bool IsActiveInHierarchy() const;

    /// World space is the canvas, from its bottom left.
    Vec2 ToWorld(Vec2 local) const;
    Vec2 ToLocal(Vec2 world) const;
    Vec2 WorldPosition() const { return ToWorld({}); }
    Vec2 WorldCentre() const { return ToWorld(LowerLeft() + Size() / 2); }
    void SetWorldPosition(Vec2 world);
    double WorldAngle() const { return angle + (parentNode ? parentNode->WorldAngle() : 0); }

    Node* Parent() const { return parentNode; }
    /// Keeps the anchored position, and draws it over its new siblings.
    void SetParent(Node& parent) { setParentItem(&parent); }
    /// From the back to the front.
    const std::vector<Node*>& Children() const;
    void SetSiblingIndex(int index);
    void BringToFront();
    /// A higher order is drawn over every sibling of a lower one.
    void SetSortingOrder(int order);

    Tween TweenPosition(Vec2 to, double seconds);
    Tween TweenX(double to, double seconds);
    Tween TweenY(double to, double seconds);
    Tween TweenWorldPosition(Vec2 to, double seconds);
    Tween TweenSize(Vec2 to, double seconds);
    Tween TweenScale(Vec2 to, double seconds);
    Tween TweenScale(double to, double seconds) { return TweenScale({to, to}, seconds); }
    /// Goes the whole way, also past a full turn.
    Tween TweenAngle(double to, double seconds);
    Tween TweenAlpha(double to, double seconds);
    /// Jolts `vibrato` times a second, each within `randomness` degrees of the way back, fading out.
    Tween Shake(double seconds, double strength, int vibrato, double randomness);
    /// Along a Catmull-Rom curve through world positions, at even speed. With a look-ahead (a share of the whole
    /// way) the node's top points where it is going.
    Tween TweenPath(std::vector<Vec2> waypoints, double seconds, double lookAhead = 0);

    /// Whether a finger at this point of its own space stops here.
    virtual bool Catches(Vec2 local) const { return blocks && Covers(local, {}); }
    bool Covers(Vec2 local, Vec2 atLeast) const;
    virtual bool LetsPointersIn() const { return true; }
    virtual bool AllowsInteraction() const { return true; }
    /// Whether it leaves nothing of its earlier siblings to be seen.
    virtual bool HidesSiblings() const { return false; }

    QTransform ToParent() const;
    /// Hands this frame's state of the node and of everything inside it to Qt.
    void Present(const Projection& ofParent);
    /// How many of the changes handed to Qt were not slow ones: a frame that takes no slow steps would have shown them.
    static unsigned long long QuickChanges() { return quickChanges; }
    /// About how many device pixels the changes handed to Qt since the last call cover. Qt draws them again, with
    /// whatever lies over and under them.
    static double TakeChangedPixels() { return std::exchange(changedPixels, 0); }
    /// Set by whatever moves it, for the frame to come.
    bool movesSlowly = false;

    /// Set on the root of a component's layout.
    std::string componentName;

signals:
    void extentChanged();

protected:
    /// What to draw with, for items that dip or dim without disturbing their tweens.
    virtual double ShownScale() const { return 1; }
    virtual double ShownAlpha() const { return alpha; }
    virtual void OnPresent(const Projection&) {}
    virtual void OnConceal() {}
    virtual void OnChildrenChanged() {}
    /// What Qt draws of the node itself, from its item's origin in device pixels.
    virtual QRectF DrawnBounds() const { return {}; }
    /// How the node's own drawing, without what is inside it, dims what lies behind it.
    virtual Veil OwnVeil(const Projection&) const { return {}; }
    /// Counts a change handed to Qt. One that is not the node's own only, such as a fade, changes what lies inside.
    void Changed(bool isSlow, bool isOwnOnly = true);

    QRectF Bounds() const;
    bool HasOwnSize() const { return !extent.isNull() || anchor >= Fill; }
    void itemChange(ItemChange change, const ItemChangeData& data) override;

    /// Reads its start value when it begins to move.
    template <class T, class Getter, class Setter>
    Tween TweenValue(Getter get, Setter set, T to, double seconds) {
        return Animate(seconds, [=, from = std::optional<T>()](double t) mutable {
            if (!from) from = get();
            set(Lerp(*from, to, t));
        });
    }

    bool isRound = false;

private:
    double Zoom() const { return scaling.x; }
    void SetZoom(double zoom) { SetScale(zoom); }
    Vec2 AnchorInParent() const;
    Projection Clipped(const Projection& projection);
    void Conceal();
    void Fold();
    void Unfold();
    void LeaveFoldedParent();
    /// Qt hears of visibility and opacity only when they change, which spares it a visit to the item.
    void ShowToQt(bool shown);

    Anchor anchor = Centre;
    QPointF ownPivot{qQNaN(), qQNaN()};
    QPointF at;
    QSizeF extent{0, 0};
    Vec2 scaling{1, 1};
    double angle = 0;
    double alpha = 1;
    bool isActive = true;
    bool blocks = false;
    bool isPresented = false;
    bool isShownToQt = true;
    /// The opacity that the last frame asked for.
    double askedOpacity = 1;
    /// What Qt was told, kept here for every frame compares it, and asking Qt costs a call.
    double qtOpacity = 1;
    /// Kept apart from the position, so that a shake which is stopped or overlapped leaves the node in its place.
    Vec2 jolted;
    Tween shake;
    Node* parentNode = nullptr;
    mutable std::optional<std::vector<Node*>> childNodes;
    /// The children taken out of Qt's scene while the node is off, in Qt's order. They keep it as their parent.
    std::vector<Node*> foldedChildren;
    bool isFolded = false;
    /// How the node and everything inside it dimmed what lies behind them in the last frame.
    Veil veil;

    /// What `IsActiveInHierarchy` found, and when: it holds until a node somewhere turns on or off or moves.
    mutable unsigned long long hierarchyCheckedAt = 0;
    mutable bool wasActiveInHierarchy = false;

    /// Set while children leave Qt's scene or come back, which changes neither their parent nor their order.
    static inline bool isFolding = false;
    static inline unsigned long long quickChanges = 0;
    static inline double changedPixels = 0;
    /// Counts the changes of any node's state or parent, from one.
    static inline unsigned long long hierarchyChanges = 1;
};

}  // namespace lumarix
