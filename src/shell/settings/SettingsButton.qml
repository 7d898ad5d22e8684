import Lumarix

TextButton {
    size: "1000x190"
    colors: Theme.violet
    fontSize: 64
}
