import Lumarix

Plate {
    size: "1040x420"; colors: Theme.blue; radius: 70; lip: 18

    Rig { at: "-310,10"; size: "390x390"; rig: "shine"; loops: "Loop" }
    Image { at: "-310,10"; size: "290x290"; art: "common/coins" }
    Caption { objectName: "coinsAmount"; at: "190,135"; size: "580x110"; fontSize: 84; wraps: false }
    Caption { at: "190,50"; size: "580x70"; fontSize: 46; weight: 700; key: "WatchVideoPrefix_ShopView" }
    TextButton {
        objectName: "coins3ButtonSmallActive"; at: "190,-82"; size: "600x160"; radius: 56
        icon: "common/ad"; key: "FreeText_Common"; handler: "On3CoinsOfferClicked"
    }
    Plate {
        objectName: "coins3ButtonSmallNotActive"; at: "190,-82"; size: "600x150"; colors: Theme.darkWell; radius: 56
        Image { at: "-80,0"; size: "104x104"; art: "common/clock" }
        Caption { objectName: "priceLabel3SmallNotActive"; at: "100,0"; size: "220x110"; align: "0,0.5"; fontSize: 72 }
    }
}
