import Lumarix

// What both kinds of popup share: a card with a title ribbon and a close button. What is put inside lies on the card.
Screen {
    id: popup
    property alias frameSize: frame.size
    property alias colors: card.colors
    property alias hasCard: card.active
    // While open, a card hides the cards of the popups beneath, whose titles and close buttons would show beside it.
    // A popup that fills the screen is no card, and stays whole beneath another.
    property bool isCard: true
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
