import Lumarix

BlurPopup {
    frameSize: "1220x1560"; titleName: "titleText"; isSheet: true

    AccountPicture {}
    Stack {
        objectName: "buttons"; anchor: Node.Top; at: "0,-595"; spacing: 50

        ProviderButton { provider: "google"; colors: Theme.red; handler: "OnLoginWithGoogleButtonClicked" }
        ProviderButton { provider: "facebook"; colors: Theme.blue; handler: "OnLoginWithFacebookButtonClicked" }
        ProviderButton { provider: "apple"; colors: Theme.night; handler: "OnLoginWithAppleButtonClicked" }
        Body { objectName: "privacyPolicyAndTermsOfUseText"; size: "1020x190"; fontSize: 46; rich: true }
    }
    TextButton {
        anchor: Node.Bottom; at: "0,90"; size: "520x170"; fontSize: 60; colors: Theme.violet
        key: "Close_Common"; handler: "OnCloseButtonClicked"
    }
    InformationCloud { key: "LoginInformationText_ConnectView" }
    InformationCloud { key: "SignUpInformationText_ConnectView" }
    InformationCloud { key: "AddConnectionInformationText_ConnectView" }
}
