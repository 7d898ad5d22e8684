import Lumarix

BlurPopup {
    frameSize: "1220x1400"

    EnergyCelebration {}
    TextButton {
        anchor: Node.Bottom; at: "0,330"; size: "800x200"
        key: "GoToEventsButton_EnergyRestoredView"; handler: "OnGoToEventsButtonClicked"
    }
    TextButton {
        anchor: Node.Bottom; at: "0,100"; size: "800x200"; colors: Theme.violet
        key: "ContinueText_Common"; handler: "OnContinueButtonClicked"
    }
}
