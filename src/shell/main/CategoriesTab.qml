import Lumarix

TabPanel {
    ScrollView {
        objectName: "eventsAvailableTabPanel"; anchor: Node.Fill; at: "0,150"; size: "0x-300"

        Node {
            objectName: "contentScrollView"; anchor: Node.TopEdge; pivot: "0.5,0.5"

            Heading { at: "0,-90"; key: "Tab2Title_MainView" }
            Stack {
                anchor: Node.Top; at: "0,-290"; columns: 3; spacing: 20

                Repeater {
                    model: 36
                    Node { objectName: "eventSlot"; size: "430x470" }
                }
            }
        }
    }
    Notice {
        objectName: "eventsNotAvailableTabPanel"; icon: "common/planet"; key: "Description_CategoryEventsNotActiveBlock"
    }
}
