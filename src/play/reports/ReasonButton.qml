import Lumarix

Button {
    property alias key: label.key

    size: "1040x156"
    handler: "SelectReason"

    Plate { objectName: "issueToggleImage"; anchor: Node.Fill; radius: 52; colors: Theme.well; looks: [Theme.well, Theme.gold.slice(0, 2)] }
    Plate {
        anchor: Node.Left; at: "34,0"; size: "88x88"; colors: Theme.card.slice(0, 1); rim: 6; rimColor: Theme.card[2]

        Image { objectName: "issueTick"; size: "60x60"; art: "common/check"; color: Theme.green[2] }
    }
    Title { id: label; anchor: Node.Fill; at: "56,0"; size: "-200x-20"; align: "0,0.5"; fontSize: 58 }
}
