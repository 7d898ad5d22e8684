import Lumarix

Screen {
    opaque: true

    Sky {}
    IconButton {
        objectName: "backButtonRect"; anchor: Node.TopLeft; pivot: "0.5,0.5"; at: "114,-175"
        icon: "common/back"; handler: "OnBackButtonClicked"
    }
    Node {
        objectName: "coinBGRect"; anchor: Node.TopRight; at: "-350,-250"

        Counter { at: "140,75"; icon: "common/coin"; labelName: "coinsCounter" }
    }
    Card {
        objectName: "titleBlockRect"; anchor: Node.Top; pivot: "0.5,0.5"; at: "0,-620"; size: "1160x260"

        Title { objectName: "titleText"; anchor: Node.Fill; at: "0,11"; size: "-100x-50"; fontSize: 104 }
    }
    Image { at: "0,230"; size: "1200x1200"; art: "common/glow"; color: Theme.violet[0]; alpha: 0.7 }
    Node {
        at: "0,230"

        Image { objectName: "mainImage"; size: "580x580" }
    }
    Plate {
        objectName: "eventLevelsBlockRect"; at: "0,-360"; size: "1320x260"; colors: Theme.darkWell

        Repeater {
            model: 5

            Node {
                objectName: "eventLevel"; at: Qt.point(256 * (index - 2), 0)

                Plate { objectName: "incompleteImage"; size: "196x204"; colors: Theme.muted; lip: 14 }
                ChunkyButton {
                    objectName: "completeImageButton"; size: "196x204"; radius: 98; dims: false
                    handler: "OnPlayNumberButtonClick"; argument: index
                }
                Caption { at: "0,7"; size: "140x140"; fontSize: 88; text: index + 1 }
            }
        }
        Image { objectName: "giftImage"; at: "540,190"; size: "220x220"; art: "common/gift" }
    }
    Node {
        objectName: "buttonsBlockRect"; at: "0,-1010"

        TextButton { objectName: "playButton"; size: "860x230"; fontSize: 84; key: "PlayText_Common"; handler: "OnPlayButtonClick" }
        Caption { objectName: "openForCoinsButtonDescriptionText"; at: "0,280"; size: "1160x220"; weight: 700 }
        UnlockButton { objectName: "openForCoinsButton"; labelName: "openForCoinsButtonText"; handler: "OnOpenForCoinsButtonClick" }
        UnlockButton {
            objectName: "openForAdsButton"; at: "0,170"; colors: Theme.violet
            labelName: "openForAdsButtonText"; handler: "OnOpenForAdsButtonClick"
        }
        UnlockButton {
            objectName: "openForCoinsAdsButton"; at: "0,-90"
            labelName: "openForCoinsAdsButtonText"; handler: "OnOpenForCoinsAdsButtonClick"
        }
    }
}
