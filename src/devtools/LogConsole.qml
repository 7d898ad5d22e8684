import Lumarix

ScrollView {
    anchor: Node.Fill; at: "0,70"; size: "-80x-400"

    Node {
        objectName: "logText"; anchor: Node.TopEdge

        // Enough rows to fill the view; they take whichever lines are scrolled into it.
        Repeater {
            model: 42
            Body { objectName: "row"; anchor: Node.TopEdge; size: "0x52"; align: "0,0.5"; fontSize: 36; weight: 600; wraps: false }
        }
    }
}
