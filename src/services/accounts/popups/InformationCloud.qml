import Lumarix

// What the info button tells, in a bubble over the picture beside it.
CanvasGroup {
    property alias key: label.key

    objectName: "informationCloud"; anchor: Node.TopRight; at: "-70,-150"; size: "880x370"; alpha: 0

    Plate { anchor: Node.Left; at: "-22,90"; size: "70x70"; angle: 45; pivot: "0,1"; radius: 10; colors: Theme.night.slice(0, 1) }
    Plate { anchor: Node.Fill; radius: 56; colors: Theme.night.slice(0, 1) }
    Caption { id: label; anchor: Node.Fill; size: "-90x-50"; fontSize: 52; weight: 700 }
}
