import Lumarix

Screen {
    opaque: true

    Image { objectName: "background"; anchor: Node.Fill; fit: Image.Cover; align: "0.5,1"; art: "play/background1" }
    Image { objectName: "backgroundHelperImage"; anchor: Node.Fill; fit: Image.Cover; align: "0.5,1"; active: false }
    Node { objectName: "levelSlot"; anchor: Node.Fill }
    Node { objectName: "tutorialSlot"; anchor: Node.Fill }
    Node { objectName: "longPressSlot"; anchor: Node.Fill }
}
