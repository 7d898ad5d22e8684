import Lumarix

// Sagewick explains why a tab is still closed.
Node {
    property alias key: words.key
    property alias icon: image.art

    anchor: Node.Fill

    Image { at: "0,460"; size: "1200x1200"; art: "common/glow"; color: Theme.violet[0]; alpha: 0.5 }
    Mascot { at: "-190,400"; size: "600x700"; loops: "present" }
    Image { id: image; at: "340,500"; size: "380x380" }
    Image { at: "450,360"; size: "170x170"; art: "common/lock" }
    Card {
        at: "0,-180"; size: "1200x500"

        Title { id: words; anchor: Node.Fill; at: "0,10"; size: "-160x-120"; fontSize: 68 }
    }
}
