import Lumarix

// A counter with a plus, all of it one button.
Button {
    property alias icon: image.art
    property alias colors: pill.colors
    property alias labelName: amount.objectName

    size: "440x140"

    Plate { id: pill; anchor: Node.Across; size: "0x124"; colors: Theme.darkWell }
    Image { id: image; anchor: Node.Left; at: "-24,0"; size: "144x144" }
    Caption { id: amount; anchor: Node.Fill; at: "2,0"; size: "-260x0"; fontSize: 64; wraps: false }
    Plate {
        anchor: Node.Right; size: "116x124"; colors: Theme.green; radius: 40; lip: 10; gloss: true

        Image { at: "0,5"; size: "66x66"; art: "common/plus" }
    }
}
