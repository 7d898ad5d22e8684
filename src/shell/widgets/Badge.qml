import Lumarix

// A small number on the corner of something.
Plate {
    property alias labelName: number.objectName

    anchor: Node.TopRight
    pivot: "0.65,0.65"
    size: "88x88"
    colors: Theme.red

    Caption { id: number; anchor: Node.Fill; size: "-16x0"; fontSize: 52; wraps: false }
}
