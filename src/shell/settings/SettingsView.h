#pragma once

#include "shell/settings/SwitchHandler.h"
#include "shell/views/Popup.h"

namespace lumarix {

/// The sound and vibration switches, and the ways to the language, the account, privacy and support.
class SettingsView final : public SplitPopup {
public:
    SettingsView();

    void Construct() override;

    void ShowView() { Open(); }

    /// Opens a mail to support, and keeps the tapped button off for a while, so that a double tap opens one.
    void OnSupportButtonClicked(Button& supportButton);

private:
    void OnVolumeToogled(bool value);
    void OnVibrationToogled(bool value);
    void SaveSettings();

    void OnCloseButtonClicked() { CloseView(); }
    void OnLanguageButtonClicked();
    void OnProfileControlButtonClicked();
    void OnPrivacyPolicyButtonClicked();
    void OnVersionButtonClick();

    Label& versionTitle = Find("versionTitle");
    Image& VolumeImage = Find("VolumeImage");
    Image& VibrationImage = Find("VibrationImage");
    SwitchHandler volumeSwitch{Find("volumeSwitch"), SwitchType::Volume};
    SwitchHandler vibrationSwitch{Find("vibrationSwitch"), SwitchType::Vibration};
};

}  // namespace lumarix
