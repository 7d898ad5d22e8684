import Lumarix

SplitPopup {
    frameSize: "1220x1860"; titleKey: "MainDescription1_StarsView"; closeHandler: "OnCloseButtonClicked"

    Rig { at: "0,660"; size: "820x220"; rig: "fiveStars"; loops: "Loop" }
    Title { objectName: "starsCount"; at: "0,490"; size: "600x170"; fontSize: 140 }
    Body { at: "0,290"; size: "1040x210"; key: "MainDescription2_StarsView" }
    Stack {
        at: "0,-190"; spacing: 26
        Repeater {
            model: 3
            Plate {
                id: row
                readonly property int stars: index + 1
                size: "1060x200"; colors: Theme.well; radius: 56
                Repeater {
                    model: 3
                    Image {
                        at: Qt.point(-430 + 125 * index, 0); size: "130x130"
                        art: index < row.stars ? "common/star" : "common/starEmpty"
                    }
                }
                Title { at: "215,0"; size: "570x170"; fontSize: 54; key: `StarsDescription${row.stars}_StarsView` }
            }
        }
    }
    TextButton { anchor: Node.Bottom; at: "0,110"; key: "ContinueText_Common"; handler: "OnContinueButtonClicked" }
}
