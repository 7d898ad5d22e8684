import Lumarix

CanvasGroup {
    anchor: Node.Fill
    blocks: true
    active: false

    Plate { objectName: "dim"; anchor: Node.Fill; radius: 0; colors: ["#B80E0B33"] }
    Node { objectName: "liftLayer"; anchor: Node.Fill }
}
