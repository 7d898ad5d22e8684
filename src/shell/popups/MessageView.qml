import Lumarix

SplitPopup {
    frameSize: "1160x1180"; isSheet: true

    Plate {
        anchor: Node.Top; at: "0,-90"; size: "400x400"; colors: Theme.well

        Image { objectName: "picture"; size: "270x270" }
    }
    Title { objectName: "popupTitle"; at: "0,-90"; size: "980x320"; fontSize: 68 }
    TextButton { anchor: Node.Bottom; at: "0,100"; key: "OkText_Common"; handler: "OnClickCloseButton" }
}
