import Lumarix

// A ring, whose cells are added at run time. They take the size of the template, and its distance from the centre.
Node {
    id: ring
    property string name
    property real itemsOffset
    property real cellSize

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
