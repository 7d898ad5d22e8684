import Lumarix

// A glossy button with a lip. What is put inside lies on its face.
Button {
    property alias colors: plate.colors
    property alias looks: plate.looks
    property alias radius: plate.radius
    property alias plateName: plate.objectName
    default property alias content: face.data

    size: "680x200"

    Plate { id: plate; anchor: Node.Fill; colors: Theme.green; radius: 70; lip: 16; gloss: true }
    Node { id: face; anchor: Node.Fill; at: "0,8"; size: "0x-16" }
}
