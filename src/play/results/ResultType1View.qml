import Lumarix

Screen {
    opaque: true

    Sky {}
    // The stars change places among these five children, to leap from behind the card to its front.
    Node {
        objectName: "mainBlock"; anchor: Node.Top; pivot: "0.5,0.5"; at: "0,-1290"; size: "1380x1360"

        Node {
            anchor: Node.Top

            Rig { objectName: "sagewickAnimation"; at: "0,90"; size: "560x653"; rig: "sagewick" }
        }
        Image { objectName: "bgImage"; anchor: Node.Bottom; art: "results/cardWin" }
        Node {
            anchor: Node.Bottom; size: "1380x1000"

            Caption { objectName: "levelDesctiption"; at: "0,190"; size: "860x150"; fontSize: 112 }
            Plate {
                objectName: "feedBackPanelImage"; at: "0,-50"; size: "880x132"
                colors: Theme.well
                looks: [["#FFDCE3"], Theme.well, ["#FFE29A"]]

                Title { objectName: "answersAmount"; anchor: Node.Fill; size: "-80x-16"; fontSize: 66 }
            }
        }
        ResultBar {
            objectName: "giftProgressBar"; anchor: Node.Bottom; at: "-10,190"; labelName: "progressAmount"

            Image { objectName: "progressAmountImage"; at: "-400,6"; size: "160x160"; art: "results/star" }
            Title { objectName: "earnedAmount"; at: "-260,88"; size: "160x90"; fontSize: 68; color: Theme.gold[2] }
            Image { objectName: "giftBarImage"; at: "410,16"; size: "200x200"; angle: -10; art: "common/gift" }
        }
        Node {
            objectName: "starsBlock"; anchor: Node.Top; at: "0,-340"

            ResultStar { at: "-365,-30"; angle: 14; zoom: 0.84 }
            ResultStar { at: "0,20"; zoom: 1.05 }
            ResultStar { at: "365,-30"; angle: -14; zoom: 0.84 }
        }
    }
    Node {
        objectName: "likesBlock"; anchor: Node.Top; at: "0,-2030"; size: "1200x330"

        CanvasGroup {
            objectName: "getLikeBlock"; anchor: Node.Fill

            Caption { objectName: "getLikeBlockTitle"; anchor: Node.Top; size: "1200x100"; key: "GetLikeBlockTitle_ResultType1View" }
            IconButton {
                objectName: "getLikeBlockDislikeButton"; at: "-130,-50"; size: "210x220"; radius: 105
                colors: Theme.muted; icon: "common/dislike"; handler: "OnClickDislikeButton"
            }
            IconButton {
                objectName: "getLikeBlockLikeButton"; at: "130,-50"; size: "210x220"; radius: 105
                colors: Theme.blue; icon: "common/like"; handler: "OnClickLikeButton"
            }
        }
        CanvasGroup {
            objectName: "thanksBlock"; anchor: Node.Fill

            Caption { anchor: Node.Top; size: "1200x100"; key: "ThanksBlockTitle_ResultType1View" }
            Image { at: "0,-50"; size: "150x150"; art: "common/heart" }
        }
    }
    Node {
        objectName: "buttonHolder"; anchor: Node.Top; size: "1200x420"

        IconButton {
            objectName: "retryButton"; at: "-400,-100"; size: "220x220"; radius: 70
            icon: "common/replay"; handler: "OnClickRetryButton"
        }
        TextButton {
            objectName: "continueButton"; at: "0,-100"; size: "740x220"; fontSize: 80
            labelName: "continueButtonText"; key: "ContinueText_Common"; handler: "OnClickContinueButton"
        }
        TextButton {
            objectName: "retryBigButton"; at: "0,160"; size: "860x220"; fontSize: 80
            icon: "common/replay"; key: "ReplayButton_ResultType1View"; handler: "OnClickRetryButton"
        }
        TextButton {
            objectName: "skipButton"; at: "0,-90"; size: "560x170"; fontSize: 62; colors: Theme.violet
            key: "SkipText_Common"; handler: "OnClickSkipButton"
        }
    }
}
