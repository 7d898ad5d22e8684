import Lumarix

PopupFrame {
    backdrop: Shade { anchor: Node.Fill; color: Theme.dim }
}
