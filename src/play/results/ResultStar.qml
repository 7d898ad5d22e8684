import Lumarix

// One star of a result: its burst, its slot, and the copy that flies to the gift box.
Node {
    size: "400x400"

    Image { objectName: "starLineMask"; art: "results/starRing"; alpha: 0 }
    Image { objectName: "starLine"; art: "results/starLines"; alpha: 0 }
    Node {
        objectName: "starBG"; anchor: Node.Fill

        Image { objectName: "starImage"; art: "results/starSlot" }
        Image { objectName: "starImage_fill"; art: "results/starHollow" }
        Image { objectName: "starFill"; art: "results/star" }
    }
    Image { objectName: "starFillForCollectAnimation"; art: "results/star" }
}
