#pragma once

#include "shell/views/Popup.h"

namespace lumarix {

/// Offers the unique level that was won on the wheel.
class UniqueLevelView final : public SplitPopup {
public:
    UniqueLevelView();

    void ShowView() { Open(); }

private:
    void OnPlayButtonClicked();
    void OnCrossButtonClicked();
};

}  // namespace lumarix
