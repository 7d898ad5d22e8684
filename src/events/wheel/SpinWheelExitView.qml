import Lumarix

LeavingQuestion {
    titleKey: "ExitTitle_SpinWheelExitView"
    descriptionKey: "ExitDescription_SpinWheelExitView"
    questionKey: "ExitButtonsTitle_SpinWheelExitView"

    Rig { at: "260,290"; size: "385x385"; rig: "wheelDisc"; loops: "Idle" }
    Rig { at: "260,290"; size: "440x440"; rig: "wheelFrame"; loops: "Idle" }
}
