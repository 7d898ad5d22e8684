import Lumarix

Node {
    Image { size: "1700x1700"; art: "common/glow"; color: Theme.violet[0]; alpha: 0.7 }
    Node {
        objectName: "wheel"

        Rig { objectName: "wheelAnimation"; size: "1120x1120"; rig: "wheelDisc" }
        Rig { objectName: "goldenBorderAnimation"; size: "1120x1120"; rig: "wheelBorder" }
        Repeater {
            model: 8
            Node {
                angle: -45 * index - 22.5
                Caption { objectName: "amountText"; at: "0,256"; size: "170x110"; fontSize: 92; wraps: false }
            }
        }
    }
    Rig { objectName: "wheelFrameAnimation"; size: "1280x1280"; rig: "wheelFrame" }
    Rig { objectName: "rewardsAnimation"; size: "1200x1200"; rig: "wheelRewards" }
}
