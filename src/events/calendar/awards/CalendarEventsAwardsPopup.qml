import Lumarix

SplitPopup {
    frameSize: "1320x2100"; colors: Theme.night
    titleKey: "Title_CalendarEventsAwardsPopup"; closeHandler: "OnCloseButtonClicked"

    Node { objectName: "mainSlot"; at: "0,510" }
    Repeater {
        model: 2

        Plate {
            at: Qt.point(0, -410 - 490 * index); size: "1250x50"; colors: Theme.gold; radius: 20; lip: 12

            Repeater {
                model: 4

                Node { objectName: "pastSlot"; at: Qt.point(304 * (index - 1.5), 220) }
            }
        }
    }
}
