#pragma once

#include "engine/scene/Items.h"

namespace lumarix {

/// The dot of one level on a category's screen.
struct EventLevel {
    void SetState(bool state) const {
        completeImageButton.SetActive(state);
        incompleteImage.SetActive(!state);
    }
    void SetButtonInteraction(bool state) const { completeImageButton.interactable = state; }

    Button& completeImageButton;
    Node& incompleteImage;
};

}  // namespace lumarix
