import Lumarix

// A golden progress bar with its count on a tag beneath.
Plate {
    property alias labelName: count.objectName

    size: "788x100"
    colors: [Theme.ink, Theme.night[1]]
    rim: 4
    rimColor: Theme.muted[0]

    Image { objectName: "fillImage"; anchor: Node.Fill; size: "-28x-28"; art: "results/barFill"; fit: Image.Stretch }
    Plate {
        anchor: Node.Bottom; pivot: "0.5,0.7"; size: "250x76"; colors: Theme.violet.slice(1); rim: 5

        Caption { id: count; anchor: Node.Fill; size: "-24x0"; fontSize: 50; wraps: false }
    }
}
