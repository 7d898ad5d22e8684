import Lumarix

Screen {
    opaque: true

    Image { objectName: "backgroundImage"; anchor: Node.Fill; art: "common/sky"; fit: Image.Cover; align: "0.5,1" }
    SeriesResultCard { at: "0,480"; pictureSize: "680x680" }
    NightCard {
        objectName: "progressBlockRect"; at: "0,-470"; size: "1200x580"

        ResultBar {
            at: "-30,-105"; size: "980x100"; labelName: "progressAmountText"

            // The medal stands at three fifths of the way, the cup at its end.
            Image { objectName: "medalImage"; at: "95,190"; size: "860x1032" }
            Image { objectName: "cupImage"; at: "460,200"; size: "600x720" }
            Shade { at: "95,62"; size: "8x24"; color: Theme.mist }
        }
    }
    TextButton {
        objectName: "continueButtonRect"; anchor: Node.Bottom; pivot: "0.5,0.5"; at: "0,410"; size: "780x220"; fontSize: 80
        key: "ContinueText_Common"; handler: "OnClickContinueButton"
    }
    Rig { objectName: "confettiAnimation"; at: "0,520"; size: "1440x1800"; rig: "confetti" }
}
