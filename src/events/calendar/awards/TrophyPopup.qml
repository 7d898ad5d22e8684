import Lumarix

SlidingPopup {
    property alias descriptionKey: description.key

    cardSize: "1220x640"; buttonKey: "OkText_Common"
    scenery: [
        Rig { anchor: Node.Top; pivot: "0.5,0.5"; at: "0,400"; size: "1400x1400"; rig: "shine"; loops: "Loop" },
        Rig { objectName: "confettiAnimation"; anchor: Node.Top; pivot: "0.5,0.5"; at: "0,500"; size: "1440x1800"; rig: "confetti" }
    ]

    Image { objectName: "trophyImage"; anchor: Node.Top; pivot: "0.5,0"; at: "0,-90"; size: "780x936" }
    Title { objectName: "titleText"; at: "0,90"; size: "1080x170" }
    Body { id: description; at: "0,-120"; size: "1040x220" }
}
