import Lumarix

// A button whose words have a coin or a video among them.
ChunkyButton {
    property alias labelName: label.objectName

    size: "1100x220"

    Caption { id: label; anchor: Node.Fill; size: "-80x-24"; fontSize: 76; rich: true; sprites: "inline" }
}
