import Lumarix

Node {
    anchor: Node.Fill
    active: false

    TutorialSpeech {}
    Rig { objectName: "handAnimation"; size: "400x400"; rig: "hand" }
    Button {
        objectName: "dragField"; anchor: Node.Fill; dips: false; handler: "Complete"

        Caption { anchor: Node.Bottom; at: "0,110"; size: "1000x120"; fontSize: 72; key: "ContinueText_Common" }
    }
}
