import Lumarix

Screen {
    alpha: 1; interactable: true; blocksRaycasts: true; opaque: true

    Node {
        anchor: Node.Fill

        MapTab { anchor: Node.Fill }
        CategoriesTab { objectName: "eventsTabPanel" }
        CalendarTab { objectName: "calendarEventsTabPanel" }
        ShopTab { objectName: "shopTabPanel" }
    }

    Node {
        objectName: "currencyTopBlock"; anchor: Node.TopEdge; size: "0x260"

        ChunkyButton {
            anchor: Node.Left; at: "56,-24"; size: "176x186"; colors: Theme.violet; radius: 56
            handler: "OnProfileButtonClicked"

            Mascot { size: "130x150"; loops: "" }
        }
        Button {
            anchor: Node.Right; at: "-570,-20"; size: "350x140"; handler: "OnStarsClicked"

            Counter {
                anchor: Node.Across; size: "0x124"; colors: Theme.night; icon: "common/star"; labelName: "starsCounter"
            }
        }
        BuyCounter {
            anchor: Node.Right; at: "-56,-20"; colors: Theme.night
            icon: "common/coin"; labelName: "coinsCounter"; handler: "OnBuyCoinsClicked"
        }
    }

    Node {
        anchor: Node.BottomEdge; size: "0x320"; blocks: true

        Plate { anchor: Node.BottomEdge; at: "0,-80"; size: "0x400"; colors: Theme.night; radius: 70 }
        Plate {
            objectName: "tabHighlight"; anchor: Node.Bottom; at: "-531,-80"; size: "340x420"
            colors: Theme.violet; radius: 64
        }
        Tab { at: "-531,0"; icon: "common/rocket"; key: "Tab1Title_MainView"; handler: "OnTab1Clicked" }
        Tab {
            at: "-177,0"; icon: "common/planet"; key: "Tab2Title_MainView"; handler: "OnTab2Clicked"
            badgeName: "notificationIcon"
        }
        Tab {
            at: "177,0"; icon: "common/cup"; key: "Tab3Title_MainView"; handler: "OnTab3Clicked"
            badgeName: "calendarEventsNotificationIcon"
        }
        Tab {
            at: "531,0"; icon: "common/coins"; key: "Tab4Title_MainView"; handler: "OnTab4Clicked"
            badgeName: "shopNotificationIcon"
        }
    }
}
