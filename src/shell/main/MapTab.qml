import Lumarix

Node {
    Sky {}
    Node { objectName: "mapTabPanel"; anchor: Node.Fill }
    // Keeps the counters readable while the trail passes beneath them, and lets the map show up to the top edge.
    Plate {
        anchor: Node.TopEdge; size: "0x420"; radius: 0; colors: [Qt.alpha(Theme.skyTop, 0.8), Qt.alpha(Theme.skyTop, 0)]
    }

    Button {
        anchor: Node.TopRight; at: "-36,-290"; size: "250x310"; handler: "OnSpinWheelClicked"

        Rig { objectName: "spinWheelAnimation"; anchor: Node.Top; size: "220x253"; rig: "wheelButton" }
        Plate {
            anchor: Node.BottomEdge; size: "0x76"; colors: Theme.violet; lip: 8

            Caption {
                objectName: "spinsText"; anchor: Node.Fill; at: "0,4"; size: "-36x-10"; fontSize: 42; wraps: false
            }
        }
        Badge { objectName: "spinsBadge"; at: "-24,-44"; labelName: "spinsCount" }
    }
    Button {
        objectName: "socialSubscriptionButton"; anchor: Node.TopLeft; at: "46,-320"; size: "200x200"
        handler: "OnClickSocialSubscriptionButton"

        Plate { anchor: Node.Fill; colors: Theme.night; rim: 8; rimColor: Theme.violet[0] }
        Image { at: "0,-4"; size: "136x136"; art: "main/social" }
        Badge { labelName: "socialSubscriptionCounter" }
    }
}
