import Lumarix

// It takes no taps: the level goes on beneath it.
Screen {
    Node {
        objectName: "sagewickBlock"; anchor: Node.BottomLeft; at: "-570,0"; size: "1140x300"

        Card {
            anchor: Node.Right; at: "0,-16"; size: "780x200"; radius: 60; lip: 14

            Plate { anchor: Node.Left; pivot: "0.5,0.5"; size: "60x60"; angle: 45; radius: 10; colors: ["#F4F5FF"] }
            Title {
                objectName: "additionalText"; at: "0,7"; size: "690x160"; fontSize: 56
                key: "Description1_ExtraElementsView"
            }
        }
        Mascot { anchor: Node.BottomLeft; at: "20,-30"; size: "320x370"; loops: "present" }
    }
}
