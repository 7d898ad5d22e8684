import Lumarix

PointerArea {
    round: true

    Image { objectName: "halo"; anchor: Node.Fill; art: "play/halo"; alpha: 0 }
    CellFace {}
    Rig { objectName: "soundAnimation"; at: "0,4"; size: "136x136"; rig: "speaker"; active: false }
    Node {
        anchor: Node.Top; at: "44,-28"

        Image { objectName: "rightMark"; size: "64x64"; art: "play/markRight" }
        Image { objectName: "wrongMark"; size: "64x64"; art: "play/markWrong" }
    }
    Image { objectName: "energyObject"; anchor: Node.Top; at: "-48,20"; size: "88x88"; art: "common/energy"; active: false }
}
