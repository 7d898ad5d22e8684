import Lumarix

SlidingPopup {
    buttonName: "tryAgainButtonText"; buttonColors: Theme.violet; handler: "OnTryAgainButtonClicked"; isSheet: true
    scenery: Mascot { anchor: Node.Top; pivot: "0.5,0"; at: "0,-30"; size: "600x700"; loops: "sad" }

    Image { at: "0,240"; size: "260x260"; art: "accounts/error" }
    Title { at: "0,10"; size: "1060x160"; key: "Error_Common" }
    Body { objectName: "descriptionText"; at: "0,-210"; size: "1000x260" }
}
