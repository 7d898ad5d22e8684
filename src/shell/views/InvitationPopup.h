#pragma once

#include "shell/views/Popup.h"

namespace lumarix {

/// A card that rises into view to offer something, with a way to decline that appears once it has arrived.
class InvitationPopup : public BlurPopup {
protected:
    explicit InvitationPopup(std::string_view layout, Layer layer = Layer::Popup,
                             std::string_view lateText = "notNowButtonText")
        : BlurPopup(layout, Entrance::Fade, layer), lateText(Find(lateText)) {}

    void Invite(double cardY = 0);
    /// Sends the card back down; closing is up to the caller.
    Tween Withdraw();

private:
    Node& mainPartTransform = Find("mainPartTransform");
    Node& lateText;  ///< The caption that appears on arrival.
};

}  // namespace lumarix
