import Lumarix

// Its origin is the map's, so that everything in it stands at its place on the map.
Node {
    anchor: Node.Bottom

    Repeater {
        model: 5
        Image { objectName: "scenery" }
    }
}
