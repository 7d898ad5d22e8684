import Lumarix

// The frame takes the height of the block that is shown, less the offer's room when there is no offer.
SplitPopup {
    titleKey: "Title_ShopView"; closeHandler: "OnBackButtonClicked"; isSheet: true

    Node {
        objectName: "smallBlock"; anchor: Node.Top; size: "1220x1300"
        Image { at: "0,320"; size: "380x380"; art: "shop/purse" }
    }
    Node {
        objectName: "bigBlock"; anchor: Node.Top; size: "1220x1660"
        Mascot { at: "-240,360"; size: "560x650"; loops: "present" }
        Image { at: "300,270"; size: "440x440"; art: "shop/purse" }
    }
    Counter {
        objectName: "coinsBlock"; anchor: Node.Bottom; at: "10,590"; size: "440x140"
        colors: Theme.night; icon: "common/coin"; labelName: "coinsLabel"
    }
    Node { objectName: "offerSlot"; anchor: Node.Bottom; at: "0,320" }
}
