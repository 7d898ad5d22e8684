import Lumarix

// The head of both account popups: a picture, and the info button.
Node {
    anchor: Node.TopEdge; at: "0,-150"; size: "0x370"

    Image { size: "520x353"; art: "accounts/cloud" }
    Image { at: "-290,-90"; size: "110x110"; angle: 14; art: "common/star" }
    Image { at: "300,100"; size: "120x120"; art: "common/coin" }
    IconButton {
        anchor: Node.TopLeft; at: "70,-20"; size: "140x148"; radius: 70
        colors: Theme.blue; icon: "common/info"; handler: "OnInfoButtonClicked"
    }
}
