import Lumarix

Screen {
    opaque: true

    Image { objectName: "background"; anchor: Node.Fill; fit: Image.Stretch; art: "play/background1" }
    Image { objectName: "backgroundHelperImage"; anchor: Node.Fill; fit: Image.Stretch; active: false }
    Node { objectName: "levelSlot"; anchor: Node.Fill }
    Node { objectName: "tutorialSlot"; anchor: Node.Fill }
    Node { objectName: "longPressSlot"; anchor: Node.Fill }
}
