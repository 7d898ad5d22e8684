/*
 * Declares a split popup whose handlers answer its buttons and whose labels and buttons are held
 * by reference for as long as it lives.
 */
#pragma once

#include "shell/views/Popup.h"

namespace lumarix {

/// The player's name, coins and stars, and the ways to sign-in, the settings and support.
class ProfileView final : public SplitPopup {
public:
    ProfileView();

    void Construct() override;
    void OnLocalizationChanged() override;

    void ShowView();
    void SetupView();

private:
    void SetCoinsCount();
    void SetConnectText(int linkedProviders);

    void OnCloseButtonClicked() { CloseView(); }
    void OnSettingsButtonClicked();
    void OnSupportButtonClicked();
    void OnConnectButtonClicked();
    void OnLoginButtonClicked();

    // The base class is built before these initialisers run, so Find can be called here. A
    // reference cannot be rebound, so each member stays tied to the item found at construction.
    Label& nameText = Find("nameText");
    Label& coinsCountText = Find("coinsCountText");
    Label& startCountText = Find("startCountText");
    Label& connectText = Find("connectText");
    Node& buttons = Find("buttons");
    Button& connectButton = Find("connectButton");
    Button& loginButton = Find("loginButton");
    Button& supportButton = Find("supportButton");
};

}  // namespace lumarix
