#pragma once

#include "shell/views/Popup.h"

namespace lumarix {

/// Shows the player's stars and explains how they are earned.
class StarsView final : public SplitPopup {
public:
    StarsView();

    void ShowView();

private:
    Label& starsCount = Find("starsCount");
};

}  // namespace lumarix
