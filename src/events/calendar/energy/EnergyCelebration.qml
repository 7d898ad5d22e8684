import Lumarix

// Fills a card: the mascot stands on its upper edge.
Node {
    anchor: Node.Fill

    Mascot { objectName: "characterAnimation"; anchor: Node.Top; pivot: "0.5,0"; at: "0,-40"; size: "500x580" }
    Title { anchor: Node.Top; at: "0,-70"; size: "1060x150"; key: "Title_EnergyReceiveView" }
    Plate {
        anchor: Node.Top; at: "0,-250"; size: "760x340"; colors: Theme.night; radius: 90

        Rig { objectName: "lightningAnimation"; at: "-160,0"; size: "400x400"; rig: "lightning" }
        Caption { objectName: "receiveEnergyCountText"; at: "160,0"; size: "320x240"; fontSize: 180; wraps: false }
    }
    Body { anchor: Node.Top; at: "0,-620"; size: "1040x190"; key: "Description_EnergyReceiveView" }
}
