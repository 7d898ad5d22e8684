#pragma once

#include "shell/views/Popup.h"

namespace lumarix {

/// Asks before a unique level is given up.
class UniqueLevelExitView final : public SplitPopup {
public:
    UniqueLevelExitView();

    void ShowView() { Open(); }

private:
    void OnYesButtonClicked();
    void OnNoButtonClicked();
};

}  // namespace lumarix
