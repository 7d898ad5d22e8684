import Lumarix

// A line of the settings: an icon, a caption, and room for a switch.
Plate {
    property alias iconName: icon.objectName
    property alias key: caption.key
    property alias switchName: slot.objectName

    size: "1000x190"; colors: Theme.well; radius: 60

    Plate {
        anchor: Node.Left; at: "30,0"; size: "132x132"; colors: Theme.violet

        Image { id: icon; size: "84x84" }
    }
    Title { id: caption; anchor: Node.Left; at: "196,0"; size: "490x150"; align: "0,0.5"; fontSize: 64 }
    Node { id: slot; anchor: Node.Right; at: "-160,0" }
}
