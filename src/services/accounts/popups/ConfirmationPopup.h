#pragma once

#include "shell/views/InvitationPopup.h"

namespace lumarix {

/// A question that rises into view, with a button to cancel and one to go ahead.
class ConfirmationPopup : public InvitationPopup {
public:
    void CloseView(Action onComplete = {}) {
        Withdraw().Then([this, onComplete] { Close({}, onComplete); });
    }

protected:
    explicit ConfirmationPopup(std::string_view layout) : InvitationPopup(layout, Layer::Popup, "doButtonText") {
        Handle("OnCloseButtonClicked", [this] { CloseView(); });
    }
};

}  // namespace lumarix
