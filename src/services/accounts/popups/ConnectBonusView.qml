import Lumarix

SlidingPopup {
    cardSize: "1220x1000"; buttonKey: "TakeButton_GiftBoxView"; handler: "OnTakeButtonClicked"; isSheet: true
    scenery: [
        Rig { anchor: Node.Top; pivot: "0.5,0.5"; at: "0,300"; size: "1300x1300"; rig: "shine"; loops: "Loop" },
        Mascot { anchor: Node.Top; pivot: "0.5,0"; at: "0,-30"; size: "600x700"; loops: "cheer" }
    ]

    Title { at: "0,340"; size: "1060x160"; key: "Congratulations_ConnectBonusPopup" }
    Image { at: "-170,50"; size: "380x380"; art: "common/coins" }
    Title { objectName: "amountText"; at: "220,40"; size: "380x220"; fontSize: 160; color: Theme.gold[2] }
    Body { at: "0,-290"; size: "1000x220"; key: "Description_ConnectBonusPopup" }
}
