import Lumarix

ChunkyButton {
    id: button
    property alias icon: image.art
    property alias iconName: image.objectName

    size: "170x178"
    colors: Theme.violet
    radius: 54

    Image { id: image; size: Qt.size(button.size.width * 0.56, button.size.width * 0.56) }
}
