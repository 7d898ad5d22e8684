#pragma once

#include "shell/views/View.h"

namespace lumarix {

/// Sagewick, leaning in from the edge to warn that one life is left.
class ExtraElementsView final : public View {
public:
    ExtraElementsView() : View("ExtraElementsView", Layer::Level) {}

    void ShowSagewick() { handleShowRoutine.Start(ShowSagewickRoutine()); }

private:
    Routine ShowSagewickRoutine();

    Node& sagewickBlock = Find("sagewickBlock");
    const Vec2 sagewickStartLocalPos = sagewickBlock.Position();
    RoutineHandle handleShowRoutine{Segment::Realtime, Overlap::Replace};
};

}  // namespace lumarix
