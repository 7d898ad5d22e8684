import Lumarix

SplitPopup {
    titleKey: "PrivacyAndDataButton_SettingsView"; closeHandler: "OnCloseButtonClicked"; isSheet: true

    Plate {
        anchor: Node.Top; at: "0,-160"; size: "320x320"; colors: Theme.blue; gloss: true

        Image { size: "200x200"; art: "common/shield" }
    }
    Stack {
        objectName: "buttons"; anchor: Node.Top; at: "0,-540"; spacing: 34

        SettingsButton { key: "BottomTermsOfUseButton_Common"; handler: "OnTermOfUseButtonClicked" }
        SettingsButton { key: "BottomPrivatePolicyButton_Common"; handler: "OnPrivatePolicyButtonClicked" }
        SettingsButton {
            objectName: "offPersonalizeAdsButton"
            key: "OffPersonalizeAdsButton_PrivacyAndDataView"; handler: "OnOffPersonalizeAdsButtonClicked"
        }
    }
}
