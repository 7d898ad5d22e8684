import Lumarix

Screen {
    Image { objectName: "topShine"; anchor: Node.Top; art: "calendar/topShine"; alpha: 0 }
    Rig { objectName: "reward1Animation"; anchor: Node.Fill; rig: "rewardCollect"; active: false }
    Rig { objectName: "reward1Particles"; size: "1200x1200"; rig: "rewardParticles" }
}
