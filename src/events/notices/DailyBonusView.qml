import Lumarix

SlidingPopup {
    cardSize: "1220x820"; buttonKey: "OkText_Common"; handler: "OnOkButtonClicked"
    scenery: [
        Rig { at: "0,800"; size: "1400x1400"; rig: "shine"; loops: "Loop" },
        Mascot { objectName: "mainAnimation"; at: "0,790"; size: "720x840" }
    ]

    Title { at: "0,270"; size: "1060x150"; key: "Title_DailyBonusView" }
    Body { at: "0,80"; size: "1040x210"; key: "Description_DailyBonusView" }
    Plate {
        at: "0,-200"; size: "1040x240"; colors: Theme.night; radius: 70
        Stack { columns: 0; spacing: 10; Repeater { model: 5; Image { size: "180x180"; art: "common/hint" } } }
    }
}
