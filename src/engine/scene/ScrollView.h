#pragma once

#include "engine/Event.h"
#include "engine/scene/Node.h"
#include "engine/scene/Pointer.h"

namespace lumarix {

/// A window on its first child, which scrolls up and down with inertia and springs back at its ends.
/// It runs on the engine's clock, so a flick ends in the same place in every run.
class ScrollView : public Node, public PointerListener {
    Q_OBJECT

public:
    ScrollView();

    Node& Content() const { return *Children().front(); }

    /// How far the content's top lies above the view's.
    double Offset() const;
    double MaxOffset() const { return std::max(0.0, Content().Size().y - Size().y); }
    /// Jumps there, as far as the content reaches, and stops a flick.
    void ScrollTo(double offset);
    void CentreOn(const Node& item);
    void OnWheel(double units);

    Event<> Scrolled;

    bool Catches(Vec2 local) const override { return Covers(local, {}); }
    bool KeepsDrags() const override { return true; }
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerDrag(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent&, bool) override { OnPointerCancel(); }
    void OnPointerCancel() override { motion.Start(CoastRoutine()); }

private:
    void MoveTo(double offset);
    /// After the window's size has changed, the content reaches both ends of the view again where it can.
    void KeepInRange();
    double Overshoot(double offset) const { return offset - std::clamp(offset, 0.0, MaxOffset()); }
    Routine TrackSpeedRoutine();
    Routine CoastRoutine();

    RoutineHandle motion{Segment::Realtime, Overlap::Replace};
    double grabbedAt = 0;
    double speed = 0;
};

}  // namespace lumarix
