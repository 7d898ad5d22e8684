import Lumarix

HealthCounter {
    Rig { objectName: "heart"; anchor: Node.Left; at: "-24,0"; size: "150x150"; rig: "lifeHeart"; loops: "beat" }
}
