import Lumarix

// The button of one sign-in provider. The names of its parts start with the provider's.
Node {
    id: row
    property string provider
    property alias colors: button.colors
    property alias key: button.key
    property alias handler: button.handler

    objectName: provider + "Button"
    size: "1020x190"

    TextButton { id: button; anchor: Node.Fill; size: "0x0"; fontSize: 58; icon: "accounts/" + row.provider; labelName: row.provider + "Text" }
    Plate {
        objectName: row.provider + "CoinCloud"; anchor: Node.TopRight; at: "40,44"; size: "200x92"; angle: -6
        colors: Theme.night; rim: 6; active: false

        Image { anchor: Node.Right; at: "-14,0"; size: "68x68"; art: "common/coin" }
        Caption { objectName: "coinCloudText"; anchor: Node.Left; at: "18,0"; size: "100x76"; fontSize: 48; wraps: false }
    }
}
