import Lumarix

BlurPopup {
    frameSize: "1220x1760"; titleKey: "AccountManagementButton_SettingsView"; isSheet: true

    AccountPicture {}
    Stack {
        objectName: "buttons"; anchor: Node.Top; at: "0,-576"; spacing: 36

        ProviderButton {
            provider: "google"; colors: Theme.muted
            key: "DisconnectWithGoogle_ConnectView"; handler: "OnUnlinkWithGoogleButtonClicked"
        }
        ProviderButton {
            provider: "facebook"; colors: Theme.muted
            key: "DisconnectWithFacebook_ConnectView"; handler: "OnUnlinkWithFacebookButtonClicked"
        }
        ProviderButton {
            provider: "apple"; colors: Theme.muted; active: false
            key: "DisconnectWithApple_ConnectView"; handler: "OnUnlinkWithAppleButtonClicked"
        }
        TextButton {
            size: "1020x190"; fontSize: 58; colors: Theme.blue
            key: "Logout_AccountManagementPopup"; handler: "OnLogoutButtonClicked"
        }
        TextButton {
            size: "1020x190"; fontSize: 58; colors: Theme.red
            key: "DeleteAccount_ConnectView"; handler: "OnDeleteAccountButtonClicked"
        }
    }
    TextButton {
        anchor: Node.Bottom; at: "0,90"; size: "520x170"; fontSize: 60; colors: Theme.violet
        key: "Close_Common"; handler: "OnCloseButtonClicked"
    }
    InformationCloud { key: "InformationText_AccountManagementPopup" }
}
