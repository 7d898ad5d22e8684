import Lumarix

Caption {
    anchor: Node.Top
    size: "1200x150"
    fontSize: 104
    wraps: false
}
