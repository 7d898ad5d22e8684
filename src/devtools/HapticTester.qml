import Lumarix

Stack {
    columns: 2
    spacing: 40

    MenuButton { size: "540x190"; words: "Default"; handler: "PlayDefaultHaptic" }
    MenuButton { size: "540x190"; words: "Failure"; handler: "PlayFailureHaptic" }
    MenuButton { size: "540x190"; words: "Medium"; handler: "PlayMediumHaptic" }
    MenuButton { size: "540x190"; words: "Heavy"; handler: "PlayHeavyHaptic" }
    MenuButton { size: "540x190"; words: "Light"; handler: "PlayLightHaptic" }
    MenuButton { size: "540x190"; words: "Selection"; handler: "PlaySelectionHaptic" }
    MenuButton { size: "540x190"; words: "Success"; handler: "PlaySuccessHaptic" }
    MenuButton { size: "540x190"; words: "Vibrate"; handler: "PlayVibrateHaptic" }
    MenuButton { size: "540x190"; words: "Warning"; handler: "PlayWarningHaptic" }
}
