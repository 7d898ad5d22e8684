#pragma once

#include "shell/views/Popup.h"

namespace lumarix {

/// Asks before the wheel is closed, since its prizes then shrink back.
class SpinWheelExitView final : public SplitPopup {
public:
    SpinWheelExitView();

    void ShowView() { Open(); }

private:
    void OnYesButtonClicked();
    void OnNoButtonClicked();
};

}  // namespace lumarix
