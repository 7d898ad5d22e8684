import Lumarix

BlurPopup {
    frameSize: "1220x1900"; titleKey: "Title_HowToPlayView"

    Stack {
        anchor: Node.Top; at: "0,-160"; spacing: 26

        Repeater {
            model: ["calendar/tick", "common/energy", "common/gift", "events/neutral/medal", "events/neutral/cup"]

            Plate {
                size: "1080x250"; colors: Theme.well; radius: 60

                Image { anchor: Node.Left; at: "40,0"; size: "170x200"; art: modelData }
                Body {
                    anchor: Node.Right; at: "-36,0"; size: "790x220"; align: "0,0.5"; color: Theme.ink
                    key: "Description" + (index + 1) + "_HowToPlayView"
                }
            }
        }
    }
    TextButton { anchor: Node.Bottom; at: "0,110"; key: "ContinueText_Common"; handler: "OnContinueButtonClicked" }
}
