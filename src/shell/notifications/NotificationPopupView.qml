import Lumarix

BlurPopup {
    frameSize: "1220x1120"

    Mascot { objectName: "mainAnimation"; anchor: Node.Top; pivot: "0.5,0"; at: "0,-40"; size: "540x630" }
    Title { objectName: "titleText"; anchor: Node.Top; at: "0,-80"; size: "1060x190" }
    Body { objectName: "descriptionText"; anchor: Node.Top; at: "0,-270"; size: "1040x250" }
    TextButton {
        anchor: Node.Bottom; at: "0,330"; size: "800x200"; icon: "common/gear"
        key: "SettingsTitle_SettingsView"; handler: "OnSettingsButtonClick"
    }
    TextButton {
        anchor: Node.Bottom; at: "0,100"; size: "800x200"; colors: Theme.violet
        key: "NotNow_NotificationView"; handler: "OnExitButtonClick"
    }
}
