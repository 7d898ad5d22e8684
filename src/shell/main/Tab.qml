import Lumarix

Button {
    id: tab
    property alias icon: image.art
    property alias key: title.key
    property string badgeName

    objectName: "tabBlock"; anchor: Node.Bottom; size: "354x320"

    Node {
        at: "0,36"

        Image { id: image; objectName: "tabIcon"; size: "170x170" }
    }
    Caption { id: title; anchor: Node.Bottom; at: "0,28"; size: "310x76"; fontSize: 48; wraps: false }
    Rig { objectName: tab.badgeName + "Animation"; at: "100,100"; size: "88x88"; rig: "badge"; active: false }
    Caption { objectName: tab.badgeName + "AmountText"; at: "100,102"; size: "62x62"; fontSize: 44; wraps: false }
}
