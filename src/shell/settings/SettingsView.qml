import Lumarix

SplitPopup {
    frameSize: "1200x1720"; titleKey: "SettingsTitle_SettingsView"; closeHandler: "OnCloseButtonClicked"; isSheet: true

    Stack {
        anchor: Node.Top; at: "0,-170"; spacing: 34

        SwitchRow { iconName: "VolumeImage"; key: "VolumeSwitch_SettingsView"; switchName: "volumeSwitch" }
        SwitchRow { iconName: "VibrationImage"; key: "VibrationSwitch_SettingsView"; switchName: "vibrationSwitch" }
        SettingsButton { icon: "common/globe"; key: "LanguageButton_SettingsView"; handler: "OnLanguageButtonClicked" }
        SettingsButton {
            icon: "common/user"; key: "AccountManagementButton_SettingsView"; handler: "OnProfileControlButtonClicked"
        }
        SettingsButton {
            icon: "common/shield"; key: "PrivacyAndDataButton_SettingsView"; handler: "OnPrivacyPolicyButtonClicked"
        }
        SettingsButton {
            objectName: "supportButton"
            icon: "common/mail"; key: "SupportButton_SettingsView"; handler: "OnSupportButtonClicked"
        }
    }
    Button {
        anchor: Node.Bottom; at: "0,60"; size: "600x140"; handler: "OnVersionButtonClick"; dips: false

        Body { objectName: "versionTitle"; anchor: Node.Fill; fontSize: 48; wraps: false }
    }
}
