import Lumarix

TabPanel {
    Image { at: "0,520"; size: "1100x1100"; art: "common/rays"; color: Theme.gold[0]; alpha: 0.45 }
    Image { at: "0,520"; size: "520x520"; art: "common/coins" }
    Heading { at: "0,-300"; key: "Tab4Title_MainView" }
    Stack {
        anchor: Node.Top; at: "0,-1380"; spacing: 70

        Node { objectName: "freeCoinsSlot"; size: "1240x440" }
        TextButton {
            size: "1040x200"; colors: Theme.violet
            icon: "common/gift"; key: "MoreItemsButton_ShopView"; handler: "OnMoreOffersButtonClicked"
        }
    }
}
