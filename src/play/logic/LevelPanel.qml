import Lumarix
import "../rings"

// What the three play types share. What is put inside lies in the lives block, at the top right.
// The rings hang from the row of buttons at the bottom, and the question keeps midway between them and the top bar, so
// that a taller phone shares its room out above and below the question.
CanvasGroup {
    default property alias health: healthBlock.data
    property alias title: titleSlot.data

    anchor: Node.Fill
    alpha: 0
    interactable: false
    blocksRaycasts: false

    data: [
        Image {
            objectName: "stickImage"; anchor: Node.Bottom; pivot: "0.5,1"; at: "0,1200"; art: "play/defaultStick"

            Image { objectName: "stickHelperImage"; anchor: Node.Fill; active: false }
        },
        Node {
            anchor: Node.Bottom; at: "0,1335"

            Carousel { name: "outer"; itemsOffset: 588; cellSize: 256 }
            Node {
                objectName: "progressBlock"; active: false

                Rig { objectName: "answersProgressBarAnimation"; size: "380x380"; rig: "answersProgress" }
                Caption { objectName: "progressAmount"; size: "220x120"; fontSize: 88; wraps: false }
            }
            Carousel { name: "inner"; itemsOffset: 320; cellSize: 204 }
        },
        Image {
            objectName: "questionBlockRect"; pivot: "0.5,0.5"; at: "0,880"; size: "1240x380"

            // The question stands alone, so it may shrink further before a word of it breaks.
            Title { objectName: "questionTXT"; at: "0,18"; size: "1100x270"; fontSize: 76; weight: 700; floor: 0.58 }
        },
        Node { id: titleSlot; anchor: Node.Top; at: "0,-182" },
        IconButton {
            objectName: "backButtonRect"; anchor: Node.TopLeft; size: "156x160"
            icon: "common/back"; handler: "OnBackButtonClicked"
        },
        Node { id: healthBlock; objectName: "healthBlockRect"; anchor: Node.TopRight; size: "330x150" },
        Node {
            objectName: "skipButtonRect"; anchor: Node.BottomLeft; pivot: "1,0.5"; size: "360x160"

            TextButton {
                objectName: "skipButton"; anchor: Node.Fill; size: "0x0"; colors: Theme.violet; radius: 56
                key: "SkipText_Common"; fontSize: 58; handler: "OnSkipButtonPressed"

                Image {
                    objectName: "skipButtonCoinsImage"; anchor: Node.TopRight; at: "22,34"; size: "84x84"
                    art: "common/coin"
                }
            }
        },
        Node {
            objectName: "issueButtonRect"; anchor: Node.BottomLeft

            IconButton {
                objectName: "issueButton"; at: "-35,0"; size: "124x132"; colors: Theme.muted; radius: 62
                icon: "common/alert"; handler: "OnIssueButtonPressed"
            }
        },
        Node { objectName: "hintButtonRect"; anchor: Node.BottomRight; pivot: "1,0.22"; size: "220x220" },
        Node {
            objectName: "answerButtonRect"; anchor: Node.Bottom; pivot: "0.5,0.58"; size: "600x230"

            Button {
                objectName: "answerButton"; anchor: Node.Fill; dims: false; handler: "OnAnswerButtonClicked"

                Image { objectName: "answerButtonImage"; art: "play/answerDefault" }
                Image { objectName: "answerButtonHelperImage"; anchor: Node.Fill; active: false }
                Caption { at: "0,18"; size: "500x150"; fontSize: 88; wraps: false; key: "AnswerButton_GameView" }
            }
        }
    ]
}
