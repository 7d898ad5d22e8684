#pragma once

#include "shell/views/Popup.h"

namespace lumarix {

/// Asks for consent to the terms of use and the privacy policy, and stays until it is given.
class PrivacyPolicyAgreeingView final : public BlurPopup {
public:
    PrivacyPolicyAgreeingView();

    void OnLocalizationChanged() override;

    void ShowView();

private:
    void OnAgreeButtonClicked();

    Label& descriptionText = Find("descriptionText");
};

}  // namespace lumarix
