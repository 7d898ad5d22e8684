import Lumarix

BlurPopup {
    frameSize: "1120x1300"; colors: Theme.night; titleKey: "Title_CategoryPromoteView"

    Rig { at: "0,150"; size: "860x860"; rig: "shine"; loops: "Loop" }
    Mascot { at: "-210,150"; loops: "cheer" }
    Image { at: "270,230"; size: "340x340"; art: "common/coins" }
    Caption { objectName: "amountText"; at: "270,-30"; size: "380x170"; fontSize: 140; wraps: false }
    TextButton { anchor: Node.Bottom; at: "0,110"; key: "TakeButton_GiftBoxView"; handler: "OnClickTakeButton" }
}
