import Lumarix

Image {
    objectName: "disc"
    anchor: Node.Fill

    Label { objectName: "description"; round: true; families: Theme.families; weight: 700 }
    Image {
        objectName: "mask"; anchor: Node.Fill; size: "-4x-4"; active: false

        Image { objectName: "underMaskImage"; anchor: Node.Fill; size: "-12x-12"; fit: Image.Cover; round: true }
    }
    Image { objectName: "border"; anchor: Node.Fill; active: false }
}
