import Lumarix

// What an offer sells, in a halo.
Node {
    property alias art: image.art

    anchor: Node.Top; at: "0,-280"; size: "560x560"

    Image { size: "720x720"; art: "common/glow"; color: Theme.gold[0] }
    Image { size: "660x660"; art: "common/rays"; color: Theme.gold[1]; alpha: 0.6 }
    Image { id: image; size: "400x400" }
}
