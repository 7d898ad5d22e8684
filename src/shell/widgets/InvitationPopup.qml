import Lumarix

// A card with an offer, its button, and a quiet way to decline beneath. What is put inside lies on the card.
Screen {
    property alias titleKey: title.key
    property alias descriptionKey: description.key
    property alias buttonKey: accept.key
    property alias handler: accept.handler
    property alias notNowHandler: decline.handler
    property alias notNowAt: decline.at
    default property alias content: card.data

    active: false

    Shade { anchor: Node.Fill; color: Theme.dim }
    Node {
        objectName: "frame"; anchor: Node.Fill

        Node {
            objectName: "mainPartTransform"; size: "1220x1200"

            Card { id: card; at: "0,-140"; size: "1220x1160" }
            Title { id: title; at: "0,-30"; size: "1060x150" }
            Body { id: description; at: "0,-220"; size: "1040x220" }
            TextButton { id: accept; at: "0,-500"; size: "760x210" }
        }
        Button {
            id: decline
            at: "0,-830"; size: "760x160"

            Caption { objectName: "notNowButtonText"; anchor: Node.Fill; key: "NotNow_NotificationView"; color: Theme.mist }
        }
    }
}
