import Lumarix

// A dark pill with an amount, and room for an icon at its left end.
Plate {
    anchor: Node.Fill; size: "0x-26"
    colors: Theme.darkWell

    Caption { objectName: "healthCounter"; anchor: Node.Fill; at: "48,0"; size: "-140x0"; fontSize: 68; wraps: false }
}
