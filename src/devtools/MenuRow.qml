import Lumarix

Stack {
    columns: 0
    spacing: 24
}
