import Lumarix

Button {
    size: "240x128"; handler: "OnToogleButtonClick"; dips: false

    Plate { objectName: "backgroundImage"; anchor: Node.Fill; looks: [Theme.muted, Theme.green] }
    Plate {
        objectName: "circleImage"; size: "104x104"; lip: 8; looks: [[Theme.mist, Theme.mist, Theme.softInk], Theme.card]
    }
}
