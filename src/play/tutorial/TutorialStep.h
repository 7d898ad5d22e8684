#pragma once

#include <optional>

#include "engine/scene/Component.h"
#include "engine/scene/Items.h"

namespace lumarix {

class CarouselControl;

/// A line of advice and a hand that shows what to do. It ends when the player does that, or has long done nothing.
class TutorialStep final : public Component {
public:
    explicit TutorialStep(Node& parent) : Component("TutorialStep", parent) {}

    void SetUp(const std::string& tutorialText, CarouselControl& ring, std::string_view animationTrigger);
    /// Unless it `keepsHandler`, the button does nothing but end the step.
    void SetUp(const std::string& tutorialText, Button& button, bool keepsHandler);
    void Close();

    Action OnComplete;

private:
    void Show(const std::string& tutorialText, const Node& target, std::string_view animationTrigger);
    void Complete();

    Node& speech = Find("speech");
    Label& label = Find("label");
    Rig& hand = Find("hand");
    Button* askedButton = nullptr;
    /// Owns the time-out and the wait for the player, while the step is open.
    std::optional<Owner> open;
};

}  // namespace lumarix
