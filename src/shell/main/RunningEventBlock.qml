import Lumarix

CanvasGroup {
    anchor: Node.Fill; opaque: true

    Image { objectName: "calendarEventActiveBlockBackground"; anchor: Node.Fill; fit: Image.Cover }
    Node { objectName: "calendarEventMapSlot"; anchor: Node.Fill; at: "0,-230"; size: "0x-1060" }

    Image { objectName: "calendarEventHeaderImage"; anchor: Node.Top; size: "1620x480" }
    Caption { objectName: "calendarEventTitleText"; anchor: Node.Top; at: "0,-70"; size: "640x220"; fontSize: 84 }
    Button {
        anchor: Node.Top; at: "0,-300"; size: "440x140"; handler: "OnClickCalendarEventTimerButton"

        Plate { anchor: Node.Across; size: "0x108"; colors: Theme.darkWell }
        Rig { objectName: "timerIconAnimation"; anchor: Node.Left; at: "-24,6"; size: "136x136"; rig: "timer" }
        Caption {
            objectName: "calendarEventTimerText"; anchor: Node.Fill; at: "42,0"
            size: "-150x0"; fontSize: 54; wraps: false
        }
    }
    IconButton {
        anchor: Node.TopRight; at: "-40,-50"; size: "140x148"; radius: 70
        icon: "common/info"; handler: "OnClickInformationButtonCalendarEventsTab"
    }

    Plate {
        anchor: Node.TopEdge; at: "0,-480"; size: "0x280"; colors: Theme.night; radius: 0; lip: 12

        BuyCounter {
            anchor: Node.Left; at: "56,6"; size: "380x140"
            icon: "common/energy"; labelName: "energyCounter"; handler: "OnBuyEnergyClicked"
        }
        Plate {
            at: "70,6"; size: "500x76"; colors: Theme.darkWell

            Plate {
                objectName: "calendarEventProgressBarFillImage"; anchor: Node.Fill; at: "20,0"; size: "-56x-16"
                colors: Theme.green; gloss: true
            }
            Plate {
                anchor: Node.Left; at: "-60,0"; size: "128x134"; colors: Theme.gold; lip: 10; gloss: true

                Title {
                    objectName: "calendarEventProgressBarLevelText"; at: "0,5"; size: "100x100"
                    fontSize: 60; wraps: false
                }
            }
        }
        ChunkyButton {
            anchor: Node.Right; at: "-40,6"; size: "320x230"; colors: Theme.violet; radius: 54
            handler: "OnBackToBottomActiveCalendarEventMapClicked"

            Image { objectName: "calendarEventRewardBlockMedalImage"; at: "-62,28"; size: "110x132" }
            Image { objectName: "calendarEventRewardBlockCupImage"; at: "58,32"; size: "125x150" }
            Caption {
                anchor: Node.Bottom; at: "0,6"; size: "280x60"; fontSize: 42; wraps: false
                key: "Title_CalendarEventsAwardsPopup"
            }
        }
    }
}
