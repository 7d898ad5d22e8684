#pragma once

#include "shell/views/Popup.h"

namespace lumarix {

enum class ConnectViewShowType { SignIn, SignUp, AddConnection };

/// Lets the player choose a provider to sign in with, sign up with or link.
class ConnectView final : public BlurPopup {
public:
    ConnectView();

    void OnLocalizationChanged() override;
    void ShowView(ConnectViewShowType showType);
    /// Follows the record's connections, also while the popup is closed.
    void SetupView();

private:
    void OnInfoButtonClicked();

    Label& titleText = Find("titleText");
    Label& privacyPolicyAndTermsOfUseText = Find("privacyPolicyAndTermsOfUseText");
    const Node& buttons = Find("buttons");
    /// By show type.
    const std::vector<CanvasGroup*> informationClouds = FindAll<CanvasGroup>("informationCloud");

    ConnectViewShowType currentShowType = ConnectViewShowType::SignUp;
};

}  // namespace lumarix
