import Lumarix

Node {
    anchor: Node.Fill
    active: false

    TutorialSpeech {}
    Rig { objectName: "handAnimation"; size: "400x400"; rig: "hand" }
    Button {
        objectName: "dragField"; anchor: Node.Fill; dips: false; handler: "Complete"

        Plate {
            anchor: Node.Bottom; at: "0,70"; size: "600x170"; colors: Theme.violet; radius: 64; lip: 14; gloss: true

            Caption { at: "0,7"; size: "520x130"; fontSize: 68; key: "ContinueText_Common" }
        }
    }
}
