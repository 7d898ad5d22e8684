import Lumarix

// A panel that covers the map.
CanvasGroup {
    anchor: Node.Fill; active: false; blocks: true; opaque: true

    Sky {}
}
