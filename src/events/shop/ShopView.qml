import Lumarix

SplitPopup {
    frameSize: "1220x1420"; titleKey: "Title_ShopView"; closeHandler: "OnBackButtonClicked"

    Mascot { at: "-290,250"; loops: "present" }
    Image { at: "250,370"; size: "380x380"; art: "shop/purse" }
    Counter { at: "260,90"; size: "440x140"; colors: Theme.night; icon: "common/coin"; labelName: "coinsLabel" }

    Node { objectName: "smallBlock"; at: "0,-380"; Node { objectName: "offerSlot" } }
    Node {
        objectName: "bigBlock"; at: "0,-360"
        Rig { size: "640x640"; rig: "shine"; loops: "Loop" }
        Image { size: "480x480"; art: "common/coins" }
    }
}
