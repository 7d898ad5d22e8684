#pragma once

#include "shell/views/Popup.h"

namespace lumarix {

/// The rules of a calendar event, in five lines.
class HowToPlayView final : public BlurPopup {
public:
    HowToPlayView();

    void ShowView();

private:
    void OnContinueButtonClicked() { CloseView(); }
};

}  // namespace lumarix
