import Lumarix

// It takes no taps: the level goes on beneath it.
Screen {
    Node {
        objectName: "sagewickBlock"; anchor: Node.BottomLeft; at: "-570,0"; size: "560x680"

        Image { at: "-70,-150"; size: "640x640"; art: "common/glow"; color: Theme.ink }
        Mascot { anchor: Node.BottomLeft; at: "20,10"; size: "360x420"; loops: "think" }
        Plate { at: "-90,106"; size: "70x70"; angle: 45; radius: 12; colors: [Theme.card[2]] }
        Card {
            anchor: Node.TopLeft; at: "24,0"; size: "420x240"; radius: 56; lip: 14

            Title {
                objectName: "additionalText"; anchor: Node.Fill; at: "0,7"; size: "-50x-44"; fontSize: 50
                key: "Description1_ExtraElementsView"
            }
        }
    }
}
