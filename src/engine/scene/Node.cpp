#include "engine/scene/Node.h"

#include <algorithm>

namespace lumarix {
namespace {

/// A point of the parent and how much of the parent's size is added, both as shares.
struct Anchoring {
    Vec2 point;
    Vec2 stretch;
};

/// A fade waits until it has gone this far, so that a slow one draws fewer frames; beneath a popup's dimming, which
/// lets through a seventh of its light, it goes seven times as far. One that comes to rest is shown exactly.
constexpr double kLeastOpacity = 1.0 / 64;
/// What gets less of its light than this through the dimming in front of it is left alone between the frames that
/// show what lies beneath. A popup's dimming lets through a seventh.
constexpr double kSeenKeptUpToDate = 0.25;

constexpr Anchoring kAnchorings[] = {
    {{0.5, 0.5}, {}},     {{0.5, 1}, {}},     {{0.5, 0}, {}},     {{0, 0.5}, {}},       {{1, 0.5}, {}},
    {{0, 1}, {}},         {{1, 1}, {}},       {{0, 0}, {}},       {{1, 0}, {}},         {{0.5, 0.5}, {1, 1}},
    {{0.5, 0.5}, {1, 0}}, {{0.5, 1}, {1, 0}}, {{0.5, 0}, {1, 0}}, {{0, 0.5}, {0.5, 1}}, {{1, 0.5}, {0.5, 1}},
};

double Area(const QRectF& box) { return box.width() * box.height(); }

Vec2 Map(const QTransform& transform, Vec2 point) {
    const QPointF mapped = transform.map(QPointF(point.x, point.y));
    return {mapped.x(), mapped.y()};
}

QTransform WorldTransformOf(const Node* node) {
    QTransform transform;
    for (; node; node = node->Parent()) transform *= node->ToParent();
    return transform;
}

}  // namespace

Vec2 Node::Size() const {
    const Vec2 own{extent.width(), extent.height()};
    return anchor >= Fill && parentNode ? own + parentNode->Size() * kAnchorings[anchor].stretch : own;
}

void Node::SetSize(Vec2 size) {
    const Vec2 growth = size - Size();
    if (growth == Vec2{}) return;
    extent += QSizeF(growth.x, growth.y);
    if (parentNode) parentNode->OnChildrenChanged();
}

Vec2 Node::Pivot() const { return qIsNaN(ownPivot.x()) ? kAnchorings[anchor].point : Vec2{ownPivot.x(), ownPivot.y()}; }

QRectF Node::Bounds() const {
    const Vec2 size = Size();
    const Vec2 corner = -(size * Pivot());
    return {corner.x, corner.y, size.x, size.y};
}

Node::~Node() {
    for (Node* child : foldedChildren) child->parentNode = nullptr;
    isFolded = false;  // Qt's destructor lets the other children go next, and they must not look for this one's list
    LeaveFoldedParent();
}

void Node::LeaveFoldedParent() {
    if (!parentNode || !parentNode->isFolded) return;
    std::erase(parentNode->foldedChildren, this);
    parentNode->childNodes.reset();
}

void Node::SetActive(bool active) {
    if (std::exchange(isActive, active) == active) return;
    ++hierarchyChanges;
    if (active) Unfold();
    if (parentNode) parentNode->OnChildrenChanged();
}

// Hidden figures ask this every frame, to know when to go on, and the walk up a deep tree is not cheap.
bool Node::IsActiveInHierarchy() const {
    if (std::exchange(hierarchyCheckedAt, hierarchyChanges) != hierarchyChanges)
        wasActiveInHierarchy = isActive && (!parentNode || parentNode->IsActiveInHierarchy());
    return wasActiveInHierarchy;
}

Vec2 Node::AnchorInParent() const {
    if (!parentNode) return {};
    const auto& [point, stretch] = kAnchorings[anchor];
    const Vec2 share = point + (Pivot() - point) * stretch;
    return parentNode->Size() * (share - parentNode->Pivot());
}

QTransform Node::ToParent() const {
    const Vec2 origin = AnchorInParent() + Position() + (shake.IsRunning() ? jolted : Vec2{});
    return QTransform::fromTranslate(origin.x, origin.y).rotate(angle).scale(scaling.x, scaling.y);
}

Vec2 Node::ToWorld(Vec2 local) const { return Map(WorldTransformOf(this), local); }

Vec2 Node::ToLocal(Vec2 world) const { return Map(WorldTransformOf(this).inverted(), world); }

void Node::SetWorldPosition(Vec2 world) {
    SetPosition(Map(WorldTransformOf(parentNode).inverted(), world) - AnchorInParent());
}

bool Node::Covers(Vec2 local, Vec2 atLeast) const {
    const Vec2 size = Size();
    const Vec2 offCentre = local - (LowerLeft() + size / 2);
    const Vec2 reach{std::max(size.x, atLeast.x) / 2, std::max(size.y, atLeast.y) / 2};
    if (isRound) return offCentre.Length() <= reach.x;
    return std::abs(offCentre.x) <= reach.x && std::abs(offCentre.y) <= reach.y;
}

const std::vector<Node*>& Node::Children() const {
    if (childNodes) return *childNodes;
    childNodes.emplace(foldedChildren);
    for (QQuickItem* item : childItems())
        if (auto* child = qobject_cast<Node*>(item)) childNodes->push_back(child);
    std::ranges::stable_sort(*childNodes, {}, &QQuickItem::z);
    return *childNodes;
}

void Node::SetSiblingIndex(int index) {
    parentNode->Unfold();
    std::vector<Node*> others = parentNode->Children();
    std::erase(others, this);
    if (index >= std::ssize(others)) return BringToFront();
    stackBefore(others[index]);
    parentNode->childNodes.reset();
}

void Node::BringToFront() {
    parentNode->Unfold();
    if (QQuickItem* last = parentNode->childItems().constLast(); last != this) stackAfter(last);
    parentNode->childNodes.reset();
}

void Node::SetSortingOrder(int order) {
    setZ(order);
    if (parentNode) parentNode->childNodes.reset();
}

void Node::Changed(bool isSlow, bool isOwnOnly) {
    if (!isSlow && !movesSlowly) ++quickChanges;
    const QRectF drawn = DrawnBounds();
    changedPixels += isOwnOnly || Children().empty() ? drawn.width() * drawn.height() : qInf();
}

void Node::itemChange(ItemChange change, const ItemChangeData& data) {
    if (change == ItemParentHasChanged && !isFolding) {
        LeaveFoldedParent();  // taken from a folded parent, where Qt no longer saw it
        parentNode = qobject_cast<Node*>(data.item);
        ++hierarchyChanges;
    }
    if ((change == ItemChildAddedChange || change == ItemChildRemovedChange) && !isFolding) {
        childNodes.reset();
        OnChildrenChanged();
    }
    QQuickItem::itemChange(change, data);
}

Veil Veil::With(const Veil& other) const {
    if (!other.Dims()) return *this;
    if (!Dims()) return other;
    // Halves that meet, whose rounded edges may leave a line of pixels between them or overlap by one.
    const QRectF both = box.united(other.box);
    const double seam = std::max(both.width(), both.height());
    if (passes == other.passes && Area(both) <= Area(box) + Area(other.box) - Area(box & other.box) + seam)
        return {both, passes};
    return Area(box) >= Area(other.box) ? *this : other;
}

// Qt's items all stay at their parent's origin, and each graphic is given its whole transform. An upright one can
// then land on whole pixels, which keeps it sharp and lets the software renderer copy it instead of resampling.
void Node::Present(const Projection& ofParent) {
    if (!isActive || ShownAlpha() <= 0) return Conceal();
    isPresented = true;
    ShowToQt(true);
    const double shown = std::clamp(ShownAlpha(), 0.0, 1.0);
    const bool rests = shown == std::exchange(askedOpacity, shown);
    if (const double step = std::abs(shown - qtOpacity) * ofParent.seen;
        shown != qtOpacity && (rests || step >= kLeastOpacity * ofParent.StepsToShow())) {
        setOpacity(qtOpacity = shown);
        Changed(!rests && step < kLeastOpacity * 2, false);
    }

    Projection projection = ofParent;
    projection.opacity *= qtOpacity;
    projection.toDevice = ToParent() * ofParent.toDevice;
    if (const double dip = ShownScale(); dip != 1) {
        const QPointF centre = Bounds().center();
        projection.toDevice.translate(centre.x(), centre.y()).scale(dip, dip).translate(-centre.x(), -centre.y());
    }
    if (clip()) projection = Clipped(projection);
    OnPresent(projection);
    veil = OwnVeil(projection);

    // From the front to the back, for what is drawn in front hides or dims what lies behind.
    bool isCovered = false;
    Veil inFront;
    const std::vector<Node*>& children = Children();
    for (auto child = children.rbegin(); child != children.rend(); ++child) {
        if (isCovered && (*child)->isActive && (*child)->alpha > 0) {
            (*child)->ShowToQt(false);  // keeps its pictures, for it will be needed again without warning
            (*child)->veil = {};
        } else if (projection.showsDimmed || projection.seen >= kSeenKeptUpToDate) {
            (*child)->Present(projection);
        }
        isCovered = isCovered || (*child)->HidesSiblings();
        if (const Veil& cast = (*child)->veil; cast.Dims()) {
            veil = veil.With(cast);
            inFront = inFront.With(cast);
            if (inFront.box.adjusted(-1, -1, 1, 1).contains(projection.area))
                projection.seen *= std::exchange(inFront, {}).passes;
        }
    }
    if (clip()) veil = {};  // its box would be in the clipped space
}

Projection Node::Clipped(const Projection& projection) {
    const QRect box = projection.toDevice.mapRect(Bounds()).toRect();
    const QPointF position = QPointF(box.topLeft()) / projection.pixelRatio;
    const QSizeF size = QSizeF(box.size()) / projection.pixelRatio;
    if (position != this->position() || size != this->size()) Changed(false, false);
    setPosition(position);
    setSize(size);
    Projection inside = projection;
    inside.toDevice *= QTransform::fromTranslate(-box.x(), -box.y());
    inside.area = QRectF(QPointF(), box.size());
    return inside;
}

void Node::Conceal() {
    ShowToQt(false);
    veil = {};
    if (!std::exchange(isPresented, false)) return;
    OnConceal();
    for (Node* child : Children()) child->Conceal();
    if (!isActive) Fold();
}

// Qt keeps the scene nodes of a hidden item, and its software renderer visits every one of them in every frame. Out of
// the window the children give them up, pictures and all, and Qt builds them again when they come back.
void Node::Fold() {
    if (isFolded) return;
    const std::vector<Node*> children = Children();
    if (children.empty()) return;
    isFolding = true;
    for (QQuickItem* item : childItems())
        if (auto* child = qobject_cast<Node*>(item)) {
            foldedChildren.push_back(child);
            child->setParentItem(nullptr);
        }
    isFolding = false;
    isFolded = true;
    childNodes = children;
}

void Node::Unfold() {
    if (!isFolded) return;
    std::vector<Node*> addedSince;
    for (QQuickItem* item : childItems())
        if (auto* child = qobject_cast<Node*>(item)) addedSince.push_back(child);
    isFolding = true;
    for (Node* child : foldedChildren) child->setParentItem(this);
    for (Node* child : addedSince) child->stackAfter(childItems().constLast());
    isFolding = false;
    foldedChildren.clear();
    isFolded = false;
    childNodes.reset();
}

void Node::ShowToQt(bool shown) {
    if (std::exchange(isShownToQt, shown) == shown) return;
    setVisible(shown);
    Changed(false, false);
}

}  // namespace lumarix
