import Lumarix

// It stands for somebody else's screen, so its words are not among the game's texts.
CanvasGroup {
    anchor: Node.Fill; active: false; blocks: true; opaque: true

    Sky {}
    Plate {
        anchor: Node.TopLeft; at: "60,-94"; size: "700x110"; colors: Theme.darkWell
        Caption { anchor: Node.Fill; size: "-60x-16"; fontSize: 44; color: Theme.mist; text: "Stand-in advertising service" }
    }
    IconButton { anchor: Node.TopRight; at: "-60,-60"; icon: "common/close"; handler: "Close" }

    Image { at: "0,520"; size: "1400x1400"; art: "common/rays"; color: Theme.violet[0]; alpha: 0.7 }
    Mascot { objectName: "mascot"; at: "0,520"; size: "720x840"; loops: "wave" }
    Card {
        at: "0,-330"; size: "1220x900"
        Title { objectName: "title"; at: "0,300"; size: "1060x170" }
        Body { objectName: "text"; at: "0,40"; size: "1060x340" }
        TextButton {
            objectName: "button"; anchor: Node.Bottom; at: "0,80"; size: "940x200"
            colors: Theme.violet; labelName: "buttonText"; handler: "Click"
        }
    }

    Plate {
        objectName: "countdown"; anchor: Node.Bottom; at: "-40,300"; size: "1040x72"; colors: Theme.darkWell
        Plate { objectName: "progress"; anchor: Node.Fill; size: "-16x-16"; colors: Theme.gold }
        Plate {
            anchor: Node.Right; pivot: "0.5,0.5"; size: "170x170"; colors: Theme.green; rim: 10
            Caption { objectName: "secondsLeft"; size: "120x130"; fontSize: 88 }
            Image { objectName: "watchedMark"; size: "100x100"; art: "common/check" }
        }
    }
}
