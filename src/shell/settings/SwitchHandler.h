#pragma once

#include <functional>

#include "engine/scene/Component.h"
#include "engine/scene/Items.h"

namespace lumarix {

enum class SwitchType { Volume, Vibration };

/// An on/off switch whose knob slides.
class SwitchHandler final : public Component {
public:
    SwitchHandler(Node& parent, SwitchType switchType);

    /// Takes that position without sliding, and reports it like any other change.
    void Construct(bool isEnabled);

    std::function<void(bool)> Toogled;
    bool IsEnabled = false;

private:
    void OnToogleButtonClick();
    void Set(bool isEnabled);
    void VisualUpdate();

    Plate& backgroundImage = Find("backgroundImage");
    Plate& circleImage = Find("circleImage");
};

}  // namespace lumarix
