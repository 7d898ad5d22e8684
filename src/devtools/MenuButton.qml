import Lumarix

// The menu is for developers, so its words are not translated.
ChunkyButton {
    property alias words: label.text

    size: "384x150"
    colors: Theme.violet
    radius: 44

    Caption { id: label; anchor: Node.Fill; size: "-36x-16"; fontSize: 46 }
}
