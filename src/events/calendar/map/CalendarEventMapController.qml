import Lumarix

Node {
    id: map

    readonly property int rowPitch: 340
    readonly property int cupRoom: 1060
    readonly property int medalRoom: 560

    // Counted down from the top, where the last level is.
    readonly property int firstRowY: -(cupRoom + 49 * rowPitch + medalRoom)

    anchor: Node.Fill

    // The map ends above the play button, so that no row lies under it. It climbs from its foot, and keeps its place
    // from there when the window's height changes, so that the row in view stays in view.
    ScrollView {
        objectName: "scrollRect"; anchor: Node.Fill; at: "0,135"; size: "0x-270"

        Node {
            anchor: Node.Bottom; size: Qt.size(1440, 182 - map.firstRowY)

            Shade { anchor: Node.Top; at: "0,-800"; size: Qt.size(28, -map.firstRowY - 800); color: "#40FFFFFF" }
            Node {
                anchor: Node.Top; at: "0,-400"

                Image { size: "900x900"; art: "common/glow"; color: Theme.gold[0]; alpha: 0.6 }
                Image { objectName: "rewardBlockCupImage"; at: "0,20"; size: "500x600" }
                Plate {
                    at: "0,-350"; size: "860x160"; colors: Theme.violet; radius: 60; lip: 14; gloss: true

                    Caption { objectName: "rewardBlockCalendarEventNameText"; anchor: Node.Fill; at: "0,6"; size: "-80x-30"; fontSize: 68 }
                }
            }
            Node {
                objectName: "extraLineBlock"
                anchor: Node.Top; at: Qt.point(0, map.firstRowY + 29.5 * map.rowPitch + map.medalRoom / 2)

                Plate { size: "1260x20"; colors: ["#40FFFFFF"] }
                Node {
                    Plate { size: "1260x28"; colors: Theme.gold }
                    Image { size: "700x700"; art: "common/glow"; color: Theme.gold[0] }
                }
                Image { objectName: "rewardBlockMedalImage"; at: "0,10"; size: "380x456" }
            }
            Plate {
                objectName: "currentLevelImage"; anchor: Node.Top; pivot: "0.5,0.5"; size: "1320x310"
                colors: ["#33FFEB7A"]; radius: 90; rim: 6; rimColor: Theme.gold[0]
            }
            Repeater {
                model: 50

                Node {
                    objectName: "row"
                    anchor: Node.Top; at: Qt.point(0, map.firstRowY + index * map.rowPitch + (index < 30 ? 0 : map.medalRoom))
                }
            }
            Image {
                objectName: "messageBubbleImage"; anchor: Node.Top; pivot: "0.5,0.5"; size: "1200x430"; active: false

                Body { objectName: "messageBubbleImageText"; at: "0,55"; size: "1080x280"; fontSize: 86; color: Theme.ink }
            }
        }
    }
    TextButton {
        objectName: "playFreeBlock"; anchor: Node.Bottom; at: "0,40"; size: "460x190"
        key: "PlayText_Common"; handler: "OnPlayButtonClicked"
    }
    TextButton {
        objectName: "playGoldPassBlock"; anchor: Node.Bottom; at: "0,40"; size: "460x190"; colors: Theme.gold; active: false
        key: "PlayText_Common"; handler: "OnPlayButtonClicked"
    }
}
