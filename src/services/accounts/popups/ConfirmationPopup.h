#pragma once

#include "shell/views/Popup.h"

namespace lumarix {

/// A question that slides up from below, with a button to cancel and one to go ahead.
class ConfirmationPopup : public BlurPopup {
public:
    void CloseView(Action onComplete = {});

protected:
    explicit ConfirmationPopup(std::string_view layout);

    void SlideIn();

    Label& doButtonText = Find("doButtonText");

private:
    Node& mainPartTransform = Find("mainPartTransform");
};

}  // namespace lumarix
