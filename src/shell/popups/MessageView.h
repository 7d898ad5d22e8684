#pragma once

#include "shell/popups/MessageType.h"
#include "shell/views/Popup.h"

namespace lumarix {

/// Tells the player why the game cannot go on, and clears away a level start that is stuck on it.
class MessageView final : public SplitPopup {
public:
    MessageView();

    void Construct() override;
    void OnLocalizationChanged() override;

    void ShowView(MessageType messageType);

    MessageType currentMessageType = MessageType::NoInternet;

private:
    void SetupView();
    void OnClickCloseButton();

    Label& popupTitle = Find("popupTitle");
    Image& picture = Find("picture");
};

}  // namespace lumarix
