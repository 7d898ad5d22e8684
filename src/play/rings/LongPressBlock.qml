import Lumarix

Node {
    active: false

    Image { anchor: Node.Fill; zoom: 1.9; art: "common/glow"; color: Theme.ink }
    CellFace {}
}
