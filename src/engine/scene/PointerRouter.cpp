/*
 * Turns pointer input in world space into calls on one listener at a time. Raycast finds the
 * frontmost item that catches the point, and Enclosing goes outwards from there to the nearest
 * listener. `pressed` holds that listener from Press until Release or Cancel, unless a drag passes
 * the press to a scroll view.
 */
#include "engine/scene/PointerRouter.h"

#include "engine/scene/ScrollView.h"

namespace lumarix {
namespace {

constexpr double kDragThresholdPixels = 6;

Node* Raycast(Node& node, Vec2 inParent) {
    if (!node.IsActive() || !node.LetsPointersIn()) return nullptr;
    bool hasArea = false;
    // A node scaled to nothing has no inverse, so neither it nor its children can be hit.
    const QPointF point = node.ToParent().inverted(&hasArea).map(QPointF(inParent.x, inParent.y));
    const Vec2 local{point.x(), point.y()};
    if (!hasArea || (node.clip() && !node.Covers(local, {}))) return nullptr;

    const std::vector<Node*>& children = node.Children();
    // Later children are drawn over earlier ones and over the node itself, so they are asked
    // first.
    for (auto child = children.rbegin(); child != children.rend(); ++child)
        if (Node* hit = Raycast(**child, local)) return hit;
    return node.Catches(local) ? &node : nullptr;
}

bool TakesInput(const Node* node) {
    return !node || (node->IsActive() && node->AllowsInteraction() && TakesInput(node->Parent()));
}

/// The nearest item of that kind, from the given one outwards.
template <class Kind>
Node* Enclosing(Node* node) {
    while (node && !dynamic_cast<Kind*>(node)) node = node->Parent();
    // If the nearest match takes no input the search ends there; an outer one does not step in.
    return node && TakesInput(node) ? node : nullptr;
}

PointerListener& AsListener(Node* node) { return dynamic_cast<PointerListener&>(*node); }

}  // namespace

Node* PointerRouter::ListenerAt(Vec2 world) const { return Enclosing<PointerListener>(Raycast(canvas, world)); }

void PointerRouter::Press(const PointerEvent& event) {
    // A press still held gets its ending before the next one begins.
    Cancel();
    pressed = ListenerAt(event.position);
    pressPixels = event.pixels;
    isDragging = false;
    if (pressed) AsListener(pressed).OnPointerDown(event);
}

void PointerRouter::Move(const PointerEvent& event) {
    if (!pressed) return;
    if (!TakesInput(pressed)) return Cancel();
    if (!isDragging && (event.pixels - pressPixels).Length() >= kDragThresholdPixels) BeginDrag(event);
    if (isDragging) AsListener(pressed).OnPointerDrag(event);
}

void PointerRouter::BeginDrag(const PointerEvent& event) {
    isDragging = true;
    Node* const scrollView = Enclosing<ScrollView>(pressed);
    if (!scrollView || AsListener(pressed).KeepsDrags()) return;
    Cancel();
    pressed = scrollView;
    // The scroll view's press starts at the present point, not where the finger went down; Move
    // then sends it this same event as a drag.
    AsListener(pressed).OnPointerDown(event);
}

void PointerRouter::Release(const PointerEvent& event) {
    if (!pressed) return;
    if (!TakesInput(pressed)) return Cancel();
    // Cleared before the call, so a handler that comes back to the router finds no press to end
    // twice.
    Node* const released = std::exchange(pressed, nullptr);
    AsListener(released).OnPointerUp(event, ListenerAt(event.position) == released);
}

void PointerRouter::Cancel() {
    if (Node* const released = std::exchange(pressed, nullptr)) AsListener(released).OnPointerCancel();
}

void PointerRouter::Wheel(Vec2 world, double units) const {
    if (Node* const scrollView = Enclosing<ScrollView>(Raycast(canvas, world)))
        static_cast<ScrollView*>(scrollView)->OnWheel(units);
}

}  // namespace lumarix
