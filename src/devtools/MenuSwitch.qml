import Lumarix

ChunkyButton {
    property alias words: label.text
    property alias stateName: state.objectName

    size: "588x150"
    colors: Theme.violet
    radius: 44

    Caption { id: label; anchor: Node.Left; at: "24,0"; size: "370x120"; fontSize: 46 }
    Plate {
        anchor: Node.Right; at: "-20,0"; size: "160x92"; colors: Theme.card
        Title { id: state; anchor: Node.Fill; fontSize: 48 }
    }
}
