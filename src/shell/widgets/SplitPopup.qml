import Lumarix

PopupFrame {
    backdrop: [
        Shade { objectName: "leftPart"; anchor: Node.LeftHalf; color: Theme.dim },
        Shade { objectName: "rightPart"; anchor: Node.RightHalf; color: Theme.dim }
    ]
}
