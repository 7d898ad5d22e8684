import Lumarix

// Lies over the whole menu until it is closed.
Card {
    property alias closeHandler: close.handler
    property alias closeName: close.objectName

    anchor: Node.Fill
    active: false
    blocks: true

    MenuButton { id: close; anchor: Node.Bottom; at: "0,70"; size: "540x170"; colors: Theme.green; words: "Close" }
}
