#pragma once

#include "engine/scene/Component.h"

namespace lumarix {

/// A button for each haptic pattern, from `PlayDefaultHaptic` to `PlayWarningHaptic`.
class HapticTester final : public Component {
public:
    explicit HapticTester(Node& parent);
};

}  // namespace lumarix
