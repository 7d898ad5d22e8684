import Lumarix

// The player's coins at the top of an offer's card, under its title, and the way to more.
Button {
    objectName: "purse"; anchor: Node.Top; at: "0,-125"; size: "440x140"

    Counter { anchor: Node.Left; size: "360x124"; colors: Theme.muted.slice(1, 2); icon: "common/coin"; labelName: "coinsAmount" }
    Plate {
        anchor: Node.Right; size: "116x124"; colors: Theme.green; radius: 38; lip: 12; gloss: true

        Image { at: "0,6"; size: "68x68"; art: "common/plus" }
    }
}
