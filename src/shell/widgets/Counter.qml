import Lumarix

// An icon and an amount, in a dark pill.
Plate {
    property alias icon: image.art
    property alias labelName: amount.objectName

    size: "340x124"
    colors: Theme.darkWell

    Image { id: image; anchor: Node.Left; at: "-24,0"; size: "144x144" }
    Caption { id: amount; anchor: Node.Fill; at: "46,0"; size: "-150x0"; fontSize: 64; wraps: false }
}
