import Lumarix

// Its side panels are the two halves of a sky, which close over the screen like a curtain. The sky is as large as
// the largest window, and both halves centre it on the middle of the screen, so that they meet as one picture.
PopupFrame {
    frameSize: "1440x2880"; hasCard: false
    backdrop: [
        Node {
            objectName: "leftPart"; anchor: Node.LeftHalf; size: "4x0"; clips: true
            Sky { anchor: Node.Right; pivot: "0.5,0.5"; at: "-4,0"; size: "1620x3360" }
        },
        Node {
            objectName: "rightPart"; anchor: Node.RightHalf; size: "4x0"; clips: true
            Sky { anchor: Node.Left; pivot: "0.5,0.5"; at: "4,0"; size: "1620x3360" }
        }
    ]

    IconButton { anchor: Node.TopRight; at: "-60,-70"; colors: Theme.red; icon: "common/close"; handler: "OnCloseButtonClicked" }
    // The prizes of the rig "wheelRewards" fly to these three places.
    Counter { at: "-420,1060"; colors: Theme.night; icon: "common/coin"; labelName: "coinsEarned" }
    Counter { at: "20,1060"; colors: Theme.night; icon: "common/heart"; labelName: "heartsEarned" }
    Counter { at: "460,1060"; colors: Theme.night; icon: "common/hint"; labelName: "hintsEarned" }

    Node { objectName: "wheelSlot"; at: "0,80" }

    Plate {
        at: "0,-720"; size: "900x160"; colors: Theme.night
        Stack {
            columns: 0; spacing: 20
            Repeater { model: 6; Image { objectName: "tryIndicator"; size: "120x120" } }
        }
    }
    TextButton {
        objectName: "spinButton"; at: "0,-1010"; size: "760x240"
        key: "SpinButton_SpinsWheelView"; fontSize: 100; handler: "OnSpinButtonClicked"
        Badge { objectName: "spinLeftCountContainer"; size: "110x110"; labelName: "spinLeftCount" }
    }

    Card {
        objectName: "endTextContainer"; at: "0,80"; size: "860x500"; alpha: 0
        Title { at: "0,90"; size: "740x230"; fontSize: 58; key: "NoSpinAvailableDescription_SpinsWheelView" }
        Plate {
            at: "0,-120"; size: "560x140"; colors: Theme.violet
            Image { anchor: Node.Left; at: "14,0"; size: "116x116"; art: "common/clock" }
            Caption { objectName: "timeLeftText"; at: "54,0"; size: "380x110"; fontSize: 76; wraps: false }
        }
    }
}
