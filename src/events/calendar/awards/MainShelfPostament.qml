import Lumarix

Node {
    size: "520x780"

    Image { at: "0,110"; size: "820x820"; art: "common/glow"; color: Theme.gold[0]; alpha: 0.45 }
    Postament { size: "500x236"; fontSize: 50 }
    Image { objectName: "cupImage"; anchor: Node.Top; size: "470x564" }
    Image { objectName: "medalImage"; anchor: Node.Top; size: "470x564" }
}
