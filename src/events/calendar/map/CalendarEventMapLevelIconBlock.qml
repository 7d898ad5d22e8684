import Lumarix

Node {
    Image { objectName: "backgroundWater"; at: "0,-84"; size: "360x150" }
    Button {
        size: "250x250"; handler: "OnPointerUp"

        Rig { objectName: "levelButtonAnimation"; size: "320x320"; rig: "eventLevelIcon" }
        Caption { objectName: "levelNumberText"; size: "200x140"; fontSize: 96; wraps: false }
    }
}
