import Lumarix

SlidingPopup {
    buttonKey: "OkText_Common"; handler: "OnOkButtonClicked"; isSheet: true
    scenery: Mascot { anchor: Node.Top; pivot: "0.5,0"; at: "0,-30"; size: "600x700"; loops: "wave" }

    Image { at: "0,240"; size: "260x260"; art: "accounts/success" }
    Title { at: "0,10"; size: "1060x160"; key: "Success_SuccessPopup" }
    Body { objectName: "descriptionText"; at: "0,-210"; size: "1000x260"; key: "DescriptionDelete_SuccessPopup" }
}
