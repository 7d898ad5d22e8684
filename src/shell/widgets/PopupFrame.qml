import Lumarix

// What both kinds of popup share: a card with a title ribbon and a close button. What is put inside lies on the card.
Screen {
    id: popup
    property alias frameSize: frame.size
    property alias colors: card.colors
    property alias hasCard: card.active
    // A sheet is a card of the common size, with its title on top and its close button at the corner. While a sheet
    // is open over another, the one beneath steps aside: two sheets would show two titles and two close buttons a
    // little apart. Under or over any other popup a card stays in sight beneath the dim, as a notice, an award or a
    // question about it leaves it.
    property bool isSheet: false
    // The ribbon shows when the title has a key, or a name for code to fill it by.
    property alias titleKey: title.key
    property alias titleName: title.objectName
    property alias ribbonColors: ribbon.colors
    property alias closeHandler: close.handler
    property alias closeName: close.objectName
    // Items between the dimming and the frame, which do not move with the frame.
    property alias backdrop: behind.data
    default property alias content: face.data

    active: false

    Node { id: behind; anchor: Node.Fill }
    Node {
        id: frame
        objectName: "frame"
        size: "1220x1400"

        Card { id: card; anchor: Node.Fill }
        Node { id: face; anchor: Node.Fill }
        Plate {
            id: ribbon
            anchor: Node.Top; pivot: "0.5,0.5"; size: "860x196"
            active: popup.titleKey !== "" || popup.titleName !== ""
            colors: Theme.violet; radius: 70; lip: 16; gloss: true
            // A ribbon holds one line: a long title shrinks rather than crowding it with two.
            Caption { id: title; anchor: Node.Fill; at: "0,8"; size: "-90x-36"; fontSize: 76; wraps: false }
        }
        IconButton {
            id: close
            objectName: "closeButton"
            anchor: Node.TopRight; pivot: "0.5,0.5"; at: "-44,-20"; size: "140x148"
            active: popup.closeHandler !== ""
            colors: Theme.red; radius: 70; icon: "common/close"
        }
    }
}
