import Lumarix

SplitPopup {
    titleKey: "LanguagePanelTitle_SettingsView"; closeHandler: "OnCloseButtonClicked"; isSheet: true

    Stack { objectName: "list"; anchor: Node.Top; at: "0,-170"; spacing: 30 }
    ChunkyButton {
        anchor: Node.Bottom; at: "0,340"; size: "820x170"; colors: Theme.violet; handler: "OnOtherButtonClicked"

        Caption {
            objectName: "otherButtonText"; anchor: Node.Fill; size: "-80x-24"; rich: true; sprites: "settings"
            wraps: false
        }
    }
    TextButton {
        anchor: Node.Bottom; at: "0,100"; size: "820x200"; key: "PlayText_Common"; handler: "OnPlayButtonClicked"
    }
}
