#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Items.h"

namespace lumarix {

class CarouselItem;

/// Shows a hand holding a picture until it is enlarged. A tap anywhere then ends the step; it has no time-out.
class TutorialLongPress final : public Component {
public:
    explicit TutorialLongPress(Node& parent);

    void SetUp(const std::string& tutorialText, CarouselItem& cell);
    void Close();

    Action OnComplete;

private:
    void Complete();

    Node& speech = Find("speech");
    Label& label = Find("label");
    Rig& handAnimation = Find("handAnimation");
    Node& dragField = Find("dragField");
    CarouselItem* item = nullptr;
    Tween tween;
};

}  // namespace lumarix
