import Lumarix

Node {
    anchor: Node.Fill

    Heading { at: "0,-90"; key: "Tab3Title_MainView" }

    Card {
        objectName: "noNextCalendarEventBlock"; anchor: Node.Top; at: "0,-270"; size: "1320x1240"

        Mascot { anchor: Node.Top; at: "0,-50"; size: "560x650"; loops: "think" }
    }

    Card {
        objectName: "yesNextCalendarEventBlock"; anchor: Node.Top; at: "0,-270"; size: "1320x1240"

        Image { objectName: "headerImageNotActiveBlock"; anchor: Node.Top; at: "0,-40"; size: "1240x520" }
        Plate {
            anchor: Node.Top; at: "0,-500"; size: "700x110"; colors: Theme.violet; lip: 8

            Caption {
                objectName: "timerTextNotActiveBlock"; anchor: Node.Fill; at: "0,4"; size: "-70x-20"; wraps: false
            }
        }
        Title { objectName: "titleTextNotActiveBlock"; anchor: Node.Top; at: "0,-612"; size: "1200x110"; wraps: false }
        Image { objectName: "medalImageNotActiveBlock"; anchor: Node.BottomRight; at: "-360,100"; size: "230x276" }
        Image { objectName: "cupImageNotActiveBlock"; anchor: Node.BottomRight; at: "-50,100"; size: "320x384" }
    }

    // Whether or not an event is near, the lower left of the card says what is coming and offers the notifications.
    Node {
        anchor: Node.Top; at: "0,-270"; size: "1320x1240"

        Node {
            at: "40,-400"

            Node {
                objectName: "descriptionBlockRectNotActiveBlock"; size: "640x280"; pivot: "0.5,0.3"

                Title {
                    anchor: Node.TopEdge; size: "0x76"; align: "0,0.5"; fontSize: 56; color: Theme.violet[1]
                    key: "DescriptionTitleNotActiveBlock_CalendarEventsTab"
                }
                Body {
                    anchor: Node.BottomEdge; size: "0x200"; align: "0,0"; fontSize: 44
                    key: "DescriptionNotActiveBlock_CalendarEventsTab"
                }
            }
        }
        TextButton {
            objectName: "turnOnNotificationButtonNotActiveBlock"; anchor: Node.BottomLeft; at: "60,60"; size: "640x160"
            icon: "common/bell"; fontSize: 56
            key: "NotificationsButtonNotActiveBlock_CalendarEventsTab"; handler: "OnNotificationSettingsButtonClick"
        }
    }

    Repeater {
        model: 2
        Node {
            anchor: Node.Bottom; at: Qt.point(0, 900 - 480 * index); size: "1320x400"

            Plate { anchor: Node.BottomEdge; at: "0,-40"; size: "0x56"; colors: Theme.muted; lip: 18 }
            Stack {
                columns: 0; spacing: 16

                Repeater {
                    model: 4
                    Node { objectName: "shelfSlot"; size: "300x400" }
                }
            }
        }
    }
}
