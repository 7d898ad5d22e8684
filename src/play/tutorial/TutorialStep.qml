import Lumarix

Node {
    anchor: Node.Fill
    active: false

    TutorialSpeech {}
    Rig { objectName: "hand"; size: "400x400"; rig: "hand" }
}
