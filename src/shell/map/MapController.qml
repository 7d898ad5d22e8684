import Lumarix

ScrollView {
    objectName: "scrollRect"
    anchor: Node.Fill

    Node {
        objectName: "content"; anchor: Node.Bottom; size: "1440x2880"

        // As wide as the widest phone, so that the ground reaches both edges.
        Image { anchor: Node.Bottom; at: "0,-500"; size: "1620x1400"; art: "map/homeWorld" }
        Node { objectName: "segmentsBlock"; anchor: Node.Bottom }
        Rig { objectName: "rocket"; anchor: Node.Bottom; pivot: "0.5,0.25"; size: "184x345"; rig: "rocket" }
    }
}
