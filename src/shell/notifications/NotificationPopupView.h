#pragma once

#include "engine/scene/Items.h"
#include "shell/views/Popup.h"

namespace lumarix {

enum class NotificationPopupCallerNames { FromFortuneWheel, FromAdsInShop, FromClickOnBlockedLevel };

/// Asks the player to turn notifications on, at a moment when one would be of use.
class NotificationPopupView final : public BlurPopup {
public:
    NotificationPopupView();

    void ShowView(NotificationPopupCallerNames callerName);
    void OnExitButtonClick();

private:
    void OnSettingsButtonClick();
    void PlayMainAnimation();

    Rig& mainAnimation = Find("mainAnimation");
    Label& titleText = Find("titleText");
    Label& descriptionText = Find("descriptionText");
};

}  // namespace lumarix
