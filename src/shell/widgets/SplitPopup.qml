import Lumarix

PopupFrame {
    backdrop: [
        Shade { objectName: "leftPart"; anchor: Node.Left; size: "720x2880"; color: Theme.dim },
        Shade { objectName: "rightPart"; anchor: Node.Right; size: "720x2880"; color: Theme.dim }
    ]
}
