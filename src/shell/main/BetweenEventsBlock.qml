import Lumarix

Node {
    anchor: Node.Fill

    Heading { at: "0,-90"; key: "Tab3Title_MainView" }

    Node {
        objectName: "noNextCalendarEventBlock"; anchor: Node.TopEdge; at: "0,-290"; size: "0x1160"

        Mascot { anchor: Node.Top; size: "540x630"; loops: "think" }
        Card {
            anchor: Node.Bottom; at: "0,40"; size: "1240x500"

            Title {
                anchor: Node.Top; at: "0,-50"; size: "1080x120"; key: "DescriptionTitleNotActiveBlock_CalendarEventsTab"
            }
            Body {
                anchor: Node.Top; at: "0,-180"; size: "1080x250"; key: "DescriptionNotActiveBlock_CalendarEventsTab"
            }
        }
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
        Image { objectName: "medalImageNotActiveBlock"; anchor: Node.BottomRight; at: "-360,100"; size: "230x276" }
        Image { objectName: "cupImageNotActiveBlock"; anchor: Node.BottomRight; at: "-50,100"; size: "320x384" }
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
