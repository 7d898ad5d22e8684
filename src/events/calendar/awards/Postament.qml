import Lumarix

// A stone with a name on it, for a trophy to stand on.
Image {
    property alias fontSize: name.fontSize

    anchor: Node.Bottom; art: "calendar/postament"

    Caption { id: name; objectName: "calendarEventText"; anchor: Node.Fill; at: "0,-16"; size: "-48x-44" }
}
