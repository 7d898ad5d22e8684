import Lumarix

Plate {
    anchor: Node.Top; at: "0,-10"; size: "500x76"
    active: false
    colors: [Theme.ink]

    Caption { objectName: "fpsText"; anchor: Node.Fill; fontSize: 44 }
}
