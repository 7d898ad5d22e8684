import Lumarix

LeavingQuestion {
    titleKey: "ExitTitle_SpinWheelUniqueLevelExitView"
    descriptionKey: "ExitDescription_SpinWheelUniqueLevelExitView"
    questionKey: "ExitButtonsTitle_SpinWheelUniqueLevelExitView"

    Rig { at: "260,290"; size: "520x420"; rig: "uniqueLevel"; loops: "Loop" }
}
