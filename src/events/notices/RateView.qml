import Lumarix

SplitPopup {
    frameSize: "1220x1560"; titleKey: "Title_RateView"; closeHandler: "OnCloseButtonClicked"

    Mascot { at: "0,350"; loops: "wave" }
    Rig { at: "0,-50"; size: "900x240"; rig: "fiveStars"; loops: "Loop" }
    Body { at: "0,-310"; size: "1040x220"; key: "Descriptopn_RateView" }
    TextButton {
        anchor: Node.Bottom; at: "-270,100"; size: "490x200"
        colors: Theme.violet; key: "NoText_Common"; handler: "OnNoButtonClicked"
    }
    TextButton { anchor: Node.Bottom; at: "270,100"; size: "490x200"; key: "YesText_Common"; handler: "OnYesButtonClicked" }
}
