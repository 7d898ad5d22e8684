import Lumarix

// The night-blue card of a category's or an event's result. What is put inside lies under its picture.
Node {
    property alias pictureSize: picture.size
    default property alias content: behind.data

    objectName: "mainBlockRect"
    size: "1200x1180"

    NightCard { anchor: Node.Fill }
    Image { at: "0,90"; size: "960x960"; art: "common/rays"; alpha: 0.3 }
    Image { at: "0,90"; size: "860x860"; art: "common/glow"; color: Theme.violet[0] }
    Node { id: behind; anchor: Node.Fill }
    Plate {
        anchor: Node.Top; pivot: "0.5,0.5"; size: "860x210"; colors: Theme.violet; radius: 70; lip: 16; gloss: true

        Caption { objectName: "titleText"; anchor: Node.Fill; at: "0,8"; size: "-90x-36"; fontSize: 96 }
    }
    Image { id: picture; objectName: "mainImage"; at: "0,100" }
    Caption { objectName: "completeText"; anchor: Node.Bottom; pivot: "0.5,0.5"; at: "0,170"; size: "880x170"; fontSize: 108 }
}
