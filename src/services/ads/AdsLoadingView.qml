import Lumarix

BlurPopup {
    frameSize: "1040x900"

    Rig { objectName: "spinner"; at: "0,150"; size: "420x420"; rig: "adSpinner" }
    Title { objectName: "descriptionText"; at: "0,-230"; size: "880x270"; fontSize: 64 }
    TextButton {
        objectName: "skipButton"; at: "0,-370"; size: "520x140"; fontSize: 56; colors: Theme.violet
        labelName: "skipButtonText"; key: "SkipText_Common"; handler: "OnSkipButtonClick"
    }
}
