import Lumarix

// Sagewick asks whether to give something up. What is put inside shows what would be lost.
SplitPopup {
    property alias descriptionKey: description.key
    property alias questionKey: question.key

    frameSize: "1220x1500"

    Mascot { at: "-220,330"; loops: "sad" }
    Body { id: description; at: "0,-110"; size: "1040x240" }
    Title { id: question; at: "0,-320"; size: "1040x130"; fontSize: 68 }
    TextButton {
        anchor: Node.Bottom; at: "-270,100"; size: "490x200"
        colors: Theme.violet; key: "YesText_Common"; handler: "OnYesButtonClicked"
    }
    TextButton { anchor: Node.Bottom; at: "270,100"; size: "490x200"; key: "NoText_Common"; handler: "OnNoButtonClicked" }
}
