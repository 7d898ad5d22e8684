import Lumarix

// A golden progress bar with its count written on it.
Plate {
    property alias labelName: count.objectName

    size: "788x100"
    colors: [Theme.night[2], Theme.night[0]]

    Image { objectName: "fillImage"; anchor: Node.Fill; size: "-28x-28"; art: "results/barFill"; fit: Image.Stretch }
    Caption { id: count; anchor: Node.Fill; fontSize: 54; shadow: Theme.ink }
}
