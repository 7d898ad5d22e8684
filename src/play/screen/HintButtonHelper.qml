import Lumarix

Button {
    anchor: Node.Fill
    dims: false
    handler: "OnClickUseHint"

    Image { objectName: "hintImage"; art: "play/hintAvailable" }
    Image { at: "0,14"; size: "156x156"; art: "common/hint" }
    Badge { labelName: "amountOfHints" }
    Plate {
        objectName: "moreMark"; anchor: Node.TopRight; pivot: "0.65,0.65"; size: "88x88"; colors: Theme.green

        Image { size: "54x54"; art: "common/plus" }
    }
}
