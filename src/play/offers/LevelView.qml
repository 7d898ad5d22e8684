import Lumarix

BlurPopup {
    closeHandler: "OnCloseButtonClicked"

    LevelPreview { active: true }
    LevelPreview { subTitleKey: "ProText_Common" }
    LevelPreview { subTitleKey: "HardText_Common"; offerName: "offerDescriptionText_HardPopup" }
    LevelPreview { subTitleKey: "SuperHardText_Common"; offerName: "offerDescriptionText_SuperHardPopup" }
    TextButton { anchor: Node.Bottom; at: "0,100"; key: "PlayText_Common"; handler: "OnCloseButtonClicked" }
}
