import Lumarix

// The root of a view. It starts closed, and while open it stops every tap meant for the views beneath.
CanvasGroup {
    anchor: Node.Fill
    alpha: 0
    blocks: true
    interactable: false
    blocksRaycasts: false
}
