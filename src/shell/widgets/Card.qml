import Lumarix

Plate {
    colors: Theme.card
    radius: 88
    lip: 22
}
