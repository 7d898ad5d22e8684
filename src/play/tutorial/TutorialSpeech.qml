import Lumarix

// Sagewick and what he has to say, clear of the question. The card reaches as far as the lives counter at the right,
// however wide the phone, so that the dark around it leaves nothing of the counter showing.
Node {
    objectName: "speech"
    anchor: Node.TopEdge; at: "0,-195"

    Card {
        objectName: "bubble"; anchor: Node.RightHalf; at: "-50,0"; size: "280x290"; radius: 70; lip: 18

        Plate { anchor: Node.Left; pivot: "0.5,0.5"; size: "70x70"; angle: 45; radius: 12; colors: ["#F4F5FF"] }
        Title { objectName: "label"; anchor: Node.Fill; at: "0,10"; size: "-120x-60"; fontSize: 68 }
    }
    Mascot { at: "-530,0"; size: "320x370"; loops: "present" }
}
