/*
 * Scrolls the content by shifting its y, through one step that also raises the scroll event. A
 * press starts measuring the content's speed, and letting go starts a coast in the same motion
 * handle, which carries that speed on.
 */
#include "engine/scene/ScrollView.h"

#include "engine/Clock.h"
#include "engine/scene/Stage.h"

namespace lumarix {
namespace {

constexpr double kGiveBeyondEnds = 0.35;
constexpr double kSpeedSmoothing = 0.4;
// Rates of decay, per second.
constexpr double kFriction = 2.4;
constexpr double kBraking = 30;
constexpr double kSpring = 14;
constexpr double kRestingSpeed = 30;

}  // namespace

ScrollView::ScrollView() {
    setClip(true);
    if (Stage::Instance) Stage::Instance->Resized.Subscribe(*this, [this] { KeepInRange(); });
}

double ScrollView::Offset() const {
    const Vec2 top = Content().UpperRight();
    return Content().ToParent().map(QPointF(0, top.y)).y() - UpperRight().y;
}

void ScrollView::MoveTo(double offset) {
    Content().SetY(Content().Position().y + offset - Offset());
    Scrolled();
}

void ScrollView::KeepInRange() {
    // A finger or a flick brings it back by itself.
    if (!motion.IsRunning() && Overshoot(Offset()) != 0) MoveTo(Offset() - Overshoot(Offset()));
}

void ScrollView::ScrollTo(double offset) {
    motion.Kill();
    speed = 0;
    MoveTo(offset - Overshoot(offset));
}

void ScrollView::CentreOn(const Node& item) {
    QPointF centre(0, item.LowerLeft().y + item.Size().y / 2);
    for (const Node* node = &item; node && node != &Content(); node = node->Parent())
        centre = node->ToParent().map(centre);
    // A centre 500 below the content's top in a view 400 high asks for an offset of 300.
    ScrollTo(Content().UpperRight().y - centre.y() - Size().y / 2);
}

void ScrollView::OnWheel(double units) { ScrollTo(Offset() + units); }

void ScrollView::OnPointerDown(const PointerEvent& event) {
    // Keeps the content under the finger: grabbed at offset 100 with the finger at 40 this is 60,
    // so a finger at 70 asks for 130.
    grabbedAt = Offset() - ToLocal(event.position).y;
    motion.Start(TrackSpeedRoutine());
}

void ScrollView::OnPointerDrag(const PointerEvent& event) {
    if (MaxOffset() == 0) return;
    const double wanted = grabbedAt + ToLocal(event.position).y;
    // With a range of 0 to 400, a wanted 500 shows 435.
    MoveTo(wanted - Overshoot(wanted) * (1 - kGiveBeyondEnds));
}

Routine ScrollView::TrackSpeedRoutine() {
    speed = 0;
    while (true) {
        const double before = Offset();
        co_await NextFrame();
        speed = Lerp(speed, (Offset() - before) / Clock::UnscaledDeltaTime(), kSpeedSmoothing);
    }
}

Routine ScrollView::CoastRoutine() {
    if (MaxOffset() == 0) co_return;
    while (std::abs(speed) > kRestingSpeed || std::abs(Overshoot(Offset())) > 1) {
        co_await NextFrame();
        const double seconds = Clock::UnscaledDeltaTime();
        const double beyond = Overshoot(Offset());
        speed *= std::exp(-(beyond == 0 ? kFriction : kBraking) * seconds);
        // Exponentials keep the decay alike at different frame rates. In a sixtieth of a second
        // the spring takes back about a fifth of the overshoot.
        MoveTo(Offset() + speed * seconds - beyond * (1 - std::exp(-kSpring * seconds)));
    }
    // The loop may stop up to one unit beyond an end.
    MoveTo(Offset() - Overshoot(Offset()));
}

}  // namespace lumarix
