import Lumarix

Node {
    size: "300x400"

    Postament { size: "290x137"; fontSize: 34 }
    Button {
        objectName: "cupButton"; anchor: Node.Bottom; at: "0,126"; size: "228x274"; handler: "OnCupClicked"

        Image { objectName: "cupImage"; anchor: Node.Fill }
    }
    Button {
        objectName: "medalButton"; anchor: Node.Bottom; at: "0,126"; size: "228x274"; handler: "OnMedalClicked"

        Image { objectName: "medalImage"; anchor: Node.Fill }
    }
}
