#pragma once

#include "platform/Haptics.h"
#include "platform/Outbox.h"

namespace lumarix {

/// A desktop has no motor, so a pattern is only noted.
class DesktopHaptics final : public Haptics {
    void Vibrate(HapticPattern pattern) override { Outbox::Note("haptic", std::string(NameOf(pattern))); }
};

}  // namespace lumarix
