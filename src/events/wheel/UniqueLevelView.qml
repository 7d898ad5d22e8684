import Lumarix

SplitPopup {
    frameSize: "1220x1500"; colors: Theme.night
    titleKey: "UniqueLevelTitle_SpinWheelUniqueLevelView"; closeHandler: "OnCrossButtonClicked"

    Rig { at: "0,250"; size: "900x900"; rig: "shine"; loops: "Loop" }
    Rig { at: "0,260"; size: "860x690"; rig: "uniqueLevel"; loops: "Loop" }
    Body { at: "0,-250"; size: "1040x270"; color: "white"; key: "UniqueLevelDescription_SpinWheelUniqueLevelView" }
    TextButton { anchor: Node.Bottom; at: "0,100"; key: "PlayText_Common"; handler: "OnPlayButtonClicked" }
}
