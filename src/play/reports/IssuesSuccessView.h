#pragma once

#include "shell/views/Popup.h"

namespace lumarix {

/// Thanks the player for a problem report.
class IssuesSuccessView final : public SplitPopup {
public:
    IssuesSuccessView();

    void ShowView() { Open(); }
};

}  // namespace lumarix
