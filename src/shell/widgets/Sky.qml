import Lumarix

Image {
    anchor: Node.Fill
    art: "common/sky"
    fit: Image.Cover
}
