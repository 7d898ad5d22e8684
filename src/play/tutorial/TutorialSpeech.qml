import Lumarix

// Sagewick and what he has to say, over the question.
Node {
    objectName: "speech"
    anchor: Node.Top; pivot: "0.5,0.5"; at: "0,-545"

    Image {
        at: "215,0"; size: "930x450"; art: "play/bubble"

        Title { objectName: "label"; at: "32,14"; size: "750x340"; fontSize: 72 }
    }
    Mascot { at: "-470,0"; loops: "present" }
}
