import Lumarix

TextButton {
    size: "900x200"
    colors: Theme.violet
    icon: "common/ad"
    fontSize: 66
    // "Free" and the goods, as one line.
    wraps: false
}
