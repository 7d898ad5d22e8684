import Lumarix

LevelPanel {
    title: Rig { objectName: "starsProgressAnimation"; at: "-50,0"; size: "450x150"; rig: "starMeter"; active: false }

    LivesCounter {}
}
