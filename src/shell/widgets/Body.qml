import Lumarix

// Running text on a card.
Label {
    size: "1000x300"
    families: Theme.families
    fontSize: 56
    weight: 700
    color: Theme.softInk
}
