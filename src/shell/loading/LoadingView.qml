import Lumarix

Screen {
    opaque: true

    Image {
        objectName: "backgroundImage"; anchor: Node.Fill; art: "loading/background"; fit: Image.Cover; align: "0.5,1"
        keeps: true
    }
    Image { anchor: Node.Top; at: "0,-470"; size: "1280x460"; art: "loading/logo"; keeps: true }
    Caption {
        objectName: "cultureText"; anchor: Node.Top; at: "0,-920"; size: "1200x110"
        rich: true; sprites: "flags"; wraps: false
    }
    // It stands still as it waves: a body that breathes and nods would repaint the whole figure thirty times a second
    // for as long as the game starts.
    Mascot { anchor: Node.Bottom; at: "0,860"; size: "600x700"; loops: "hello"; keeps: true }

    Plate {
        objectName: "adviceBlock"; anchor: Node.Bottom; at: "0,490"; size: "1200x300"
        colors: Theme.darkWell; radius: 70

        Image { anchor: Node.Left; at: "40,0"; size: "190x190"; art: "common/hint"; keeps: true }
        Caption {
            anchor: Node.TopLeft; at: "260,-28"; size: "880x80"; align: "0,0.5"
            key: "Advice_Common"; color: Theme.gold[0]; fontSize: 54
        }
        Caption {
            objectName: "adviceText"; anchor: Node.TopLeft; at: "260,-108"; size: "890x170"; align: "0,0"
            fontSize: 52; weight: 700
        }
    }
    Rig { anchor: Node.Bottom; at: "0,170"; size: "290x290"; rig: "orbit"; loops: "spin"; keeps: true }
    Plate {
        anchor: Node.Bottom; at: "0,50"; size: "760x120"; colors: Theme.darkWell

        Caption { objectName: "label"; anchor: Node.Fill; size: "-80x-12"; key: "Title_LoadingView" }
    }
    IconButton {
        objectName: "backButton"; anchor: Node.TopLeft; at: "90,-100"; active: false
        icon: "common/back"; handler: "OnClickBackButton"
    }
}
