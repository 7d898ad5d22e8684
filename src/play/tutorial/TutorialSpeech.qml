import Lumarix

// Sagewick and what he has to say, clear of the question.
Node {
    objectName: "speech"
    anchor: Node.Top; at: "0,-195"

    Card {
        at: "170,0"; size: "1000x290"; radius: 70; lip: 18

        Plate { anchor: Node.Left; pivot: "0.5,0.5"; size: "70x70"; angle: 45; radius: 12; colors: ["#F4F5FF"] }
        Title { objectName: "label"; at: "0,10"; size: "880x230"; fontSize: 68 }
    }
    Mascot { at: "-530,0"; size: "320x370"; loops: "present" }
}
