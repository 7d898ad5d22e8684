import Lumarix

BlurPopup {
    id: popup
    property alias art: emblem.art
    property alias headingKey: heading.key
    property alias descriptionKey: description.key
    property alias doKey: doButton.key

    hasCard: false; isSheet: true

    Card {
        objectName: "mainPartTransform"; size: "1240x1060"

        Image { id: emblem; anchor: Node.Top; pivot: "0.5,0.5"; at: "0,20"; size: "420x420" }
        Title { id: heading; at: "0,220"; size: "1060x160" }
        Body { id: description; objectName: "descriptionText"; at: "0,-20" }
        TextButton {
            at: "-280,-330"; size: "520x200"; fontSize: 64; colors: Theme.violet
            key: "Cancel_Common"; handler: "OnCloseButtonClicked"
        }
        TextButton {
            id: doButton
            at: "280,-330"; size: "520x200"; fontSize: 64; colors: Theme.red
            labelName: "doButtonText"; handler: "OnDoButtonClicked"
        }
    }
}
