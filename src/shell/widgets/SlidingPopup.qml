import Lumarix

// A message card, with what is put inside lying on it, and one button at the bottom of the screen.
Screen {
    property alias cardSize: card.size
    property alias buttonKey: button.key
    property alias buttonName: button.labelName
    property alias buttonColors: button.colors
    property alias handler: button.handler
    // Items that rise with the card, behind it.
    property alias scenery: behind.data
    default property alias content: card.data
    // A sheet steps aside under another sheet, as the popup frame explains.
    property bool isSheet: false

    active: false

    Shade { anchor: Node.Fill; color: Theme.dim }
    Node {
        objectName: "frame"; anchor: Node.Fill

        Node {
            objectName: "mainPartTransform"; anchor: Node.Bottom; size: card.size

            Node { id: behind; anchor: Node.Fill }
            Card { id: card; size: "1220x900" }
        }
        Node {
            objectName: "bottomPartTransform"; anchor: Node.Bottom; size: "760x210"

            TextButton { id: button; size: "760x210" }
        }
    }
}
