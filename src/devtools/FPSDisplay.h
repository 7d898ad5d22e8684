#pragma once

#include "engine/scene/Component.h"

namespace lumarix {

/// The smoothed frame time, over everything else.
class FPSDisplay final : public Component {
public:
    FPSDisplay();

    void SetActive(bool isActive);

private:
    Routine UpdateRoutine();

    Label& fpsText = Find("fpsText");
    double deltaTime = 0;
    RoutineHandle updating;
};

}  // namespace lumarix
