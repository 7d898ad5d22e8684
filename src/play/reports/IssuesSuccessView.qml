import Lumarix

SplitPopup {
    frameSize: "1220x1240"; titleKey: "ResultTitle_IssuesSuccessView"

    Image { at: "0,230"; size: "700x700"; art: "common/glow"; color: Theme.gold[0] }
    Image { at: "0,240"; angle: 6; art: "reports/letter" }
    Body { at: "0,-150"; size: "1000x240"; key: "ResultMessage_IssuesSuccessView" }
    TextButton { anchor: Node.Bottom; at: "0,100"; key: "ContinueText_Common"; handler: "OnClickContinueButton" }
}
