import Lumarix

Screen {
    opaque: true

    Sky {}
    SeriesResultCard {
        at: "0,400"; pictureSize: "540x540"

        Image { at: "0,-160"; size: "760x203"; art: "results/pedestal" }
    }
    NightCard {
        objectName: "eventLevelsBlockRect"; at: "0,-500"; size: "1334x340"

        Plate { at: "-20,10"; size: "1000x24"; colors: Theme.darkWell }
        Repeater {
            model: 5
            Node {
                objectName: "eventLevel"; at: Qt.point(index * 200 - 520, 10); size: "170x178"

                Plate {
                    anchor: Node.Fill; colors: Theme.muted; lip: 14

                    Caption { at: "0,6"; size: "140x140"; fontSize: 80; text: index + 1; color: Theme.mist }
                }
                Plate {
                    objectName: "completeImage"; anchor: Node.Fill; colors: Theme.green; lip: 14; gloss: true

                    Image { at: "0,6"; size: "100x100"; art: "common/check" }
                }
            }
        }
        Image { objectName: "giftImage"; at: "500,20"; size: "240x240"; art: "common/gift" }
    }
    TextButton {
        objectName: "continueButtonRect"; pivot: "0.5,1"; at: "0,-880"; size: "780x220"; fontSize: 80
        key: "ContinueText_Common"; handler: "OnClickContinueButton"
    }
}
