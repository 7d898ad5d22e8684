import Lumarix

SlidingPopup {
    buttonKey: "ContinueText_Common"; handler: "OnContinueButtonClicked"

    EnergyCelebration {}
}
