import Lumarix

// White words, for the sky and for buttons.
Label {
    size: "600x100"
    families: Theme.families
    fontSize: 60
    weight: 800
    shadow: Theme.textShadow
}
