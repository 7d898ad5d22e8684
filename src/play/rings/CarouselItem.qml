import Lumarix

PointerArea {
    round: true

    Image { objectName: "halo"; anchor: Node.Fill; art: "play/halo"; alpha: 0 }
    CellFace {}
    Rig { objectName: "soundAnimation"; at: "0,4"; size: "150x150"; rig: "speaker"; active: false }
    Image { objectName: "rightMark"; anchor: Node.Top; pivot: "0.5,0.5"; at: "0,-14"; size: "64x64"; art: "play/markRight" }
    Image { objectName: "wrongMark"; anchor: Node.Top; pivot: "0.5,0.5"; at: "0,-14"; size: "64x64"; art: "play/markWrong" }
    Image {
        objectName: "energyObject"; anchor: Node.TopRight; at: "8,12"; size: "88x88"
        art: "common/energy"; active: false
    }
}
