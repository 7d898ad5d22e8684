import Lumarix

// A ring, whose cells are added at run time. They take the size of the template, and its distance from the centre.
Node {
    id: ring
    property string name
    property real itemsOffset
    property real cellSize
    // How a turn eases: the share of the remaining way that one step covers, over the time since the goal was set,
    // in units of the duration. Every move of a finger starts it afresh, so its first step decides how closely the
    // ring follows; a quarter a step keeps it three frames behind. The flat start is for a ring that an animation
    // holds, whose long duration never gets beyond it.
    property real duration: 1.4
    property real thresholdRotation: 0.05
    property var moveCurve: [Qt.point(0, 0), Qt.point(0.002, 0), Qt.point(0.012, 0.25), Qt.point(0.07, 0.36),
                             Qt.point(1, 1)]

    objectName: name + "CarouselRect"
    size: Qt.size(2 * itemsOffset + cellSize, 2 * itemsOffset + cellSize)

    Image { art: "play/" + ring.name + "Track" }
    Image { objectName: ring.name + "DottedLine"; art: "play/" + ring.name + "Dots" }
    PointerArea { objectName: ring.name + "RotationParent"; size: ring.size; round: true }
    Node {
        objectName: ring.name + "ItemTemplate"
        at: Qt.point(0, -ring.itemsOffset); size: Qt.size(ring.cellSize, ring.cellSize)
    }
}
