import Lumarix

BlurPopup {
    frameSize: "1440x2880"; hasCard: false
    backdrop: Sky { objectName: "sky" }

    Rig { objectName: "shine"; at: "0,60"; size: "1500x1500"; rig: "shine"; loops: "Loop" }
    Plate {
        objectName: "popupTitle"; at: "0,980"; size: "1060x220"; colors: Theme.violet; radius: 76; lip: 16; gloss: true
        Caption { anchor: Node.Fill; at: "0,8"; size: "-90x-36"; fontSize: 92; key: "Title_GiftBoxView" }
    }
    Rig { objectName: "boxAnimation"; size: "1400x1400"; rig: "giftBox" }
    Caption { objectName: "hintsCountText"; at: "-290,200"; size: "420x180"; fontSize: 140; wraps: false }
    Caption { objectName: "coinsCountText"; at: "290,200"; size: "420x180"; fontSize: 140; wraps: false }
    Rig { objectName: "x2Animation"; at: "0,120"; size: "700x700"; rig: "giftDouble" }

    TextButton {
        objectName: "doubleButtonRect"; anchor: Node.Top; pivot: "0.5,0.5"; size: "900x230"
        icon: "common/ad"; key: "GetMoreText_Common"; fontSize: 80; handler: "OnClickTakeDoubleButton"
        Rig { anchor: Node.TopRight; pivot: "0.6,0.6"; size: "190x190"; rig: "giftAlert"; loops: "Loop" }
    }
    TextButton {
        objectName: "buttonRect"; anchor: Node.Top; pivot: "0.5,0.5"; size: "640x180"
        colors: Theme.violet; key: "GetText_Common"; handler: "OnClickTakeButton"
    }
    TextButton {
        objectName: "secondButtonRect"; anchor: Node.Top; pivot: "0.5,0.5"; size: "820x230"
        key: "GetText_Common"; fontSize: 80; handler: "OnClickTakeButton"
    }
}
