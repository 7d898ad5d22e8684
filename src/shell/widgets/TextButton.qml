import Lumarix

// A button with words, and an icon before them if it has one.
ChunkyButton {
    id: button
    property alias key: label.key
    property alias labelName: label.objectName
    property alias fontSize: label.fontSize
    property alias wraps: label.wraps
    property string icon

    Image { anchor: Node.Left; at: "40,0"; size: "116x116"; art: button.icon; active: button.icon !== "" }
    Caption {
        id: label
        anchor: Node.Fill
        at: Qt.point(button.icon ? 62 : 0, 0)
        size: Qt.size(button.icon ? -214 : -80, -24)
        fontSize: 70
    }
}
