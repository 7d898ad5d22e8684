import Lumarix

// A button with words on the left and a price in coins on the right.
ChunkyButton {
    property alias key: label.key
    property alias labelName: label.objectName
    property alias priceName: price.objectName

    size: "860x200"

    Caption { id: label; anchor: Node.Fill; at: "-125,0"; size: "-340x-24"; fontSize: 68 }
    Plate {
        anchor: Node.Right; at: "-28,0"; size: "250x128"; colors: ["#4015123A"]
        Image { anchor: Node.Left; at: "14,0"; size: "100x100"; art: "common/coin" }
        Caption { id: price; anchor: Node.Right; at: "-18,0"; size: "112x110"; fontSize: 68; wraps: false }
    }
}
