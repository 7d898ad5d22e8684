import Lumarix

BlurPopup {
    frameSize: "1440x2880"; hasCard: false

    Node {
        objectName: "mainPartTransform"

        Rig { at: "0,620"; size: "1300x1300"; rig: "shine"; loops: "Loop" }
        Card { at: "0,-130"; size: "1220x1320" }
        Image { objectName: "calendarEventImage"; at: "0,620"; size: "760x760" }
        Title { objectName: "titleText"; at: "0,140"; size: "1060x160"; fontSize: 96 }
        Body { at: "0,-70"; size: "1040x240"; key: "Description_NewCalendarEventView" }
        Plate {
            at: "0,-300"; size: "580x150"; colors: Theme.well

            Rig { objectName: "timerAnimation"; anchor: Node.Left; at: "-20,6"; size: "180x180"; rig: "timer" }
            Title { objectName: "timerText"; at: "60,0"; size: "380x120"; fontSize: 76; wraps: false }
        }
        TextButton { at: "0,-570"; size: "760x210"; key: "PlayText_Common"; handler: "OnPlayButtonClicked" }
        IconButton {
            at: "566,510"; size: "140x148"; colors: Theme.red; radius: 70
            icon: "common/close"; handler: "OnNotNowButtonClicked"
        }
    }
}
