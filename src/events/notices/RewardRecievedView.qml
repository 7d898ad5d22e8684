import Lumarix

SlidingPopup {
    cardSize: "1220x860"; buttonKey: "TakeButton_GiftBoxView"; handler: "OnTakeButtonClicked"
    scenery: [
        Rig { at: "0,820"; size: "1400x1400"; rig: "shine"; loops: "Loop" },
        Rig { objectName: "lightningAnimation"; at: "-450,1060"; size: "440x440"; rig: "lightning" },
        Mascot { objectName: "characterAnimation"; at: "0,810"; size: "720x840" }
    ]

    Title { at: "0,290"; size: "1060x150"; key: "Title_CategoryPromoteView" }
    Body { at: "0,110"; size: "1040x190"; key: "DescriptionDeepLinkBonus_RewardRevievedView" }
    Plate {
        at: "0,-190"; size: "860x290"; colors: Theme.night; radius: 80
        Image { objectName: "rewardImage"; at: "-220,0"; size: "240x240" }
        Caption { objectName: "amountText"; at: "140,0"; size: "460x200"; fontSize: 140; wraps: false }
    }
}
