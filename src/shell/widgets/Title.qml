import Lumarix

// A heading on a card.
Label {
    size: "1000x200"
    families: Theme.families
    fontSize: 84
    weight: 800
    color: Theme.ink
}
