import Lumarix

Button {
    anchor: Node.Fill; handler: "OnEventButtonClick"

    Plate { anchor: Node.Fill; size: "-20x-20"; colors: Theme.night; radius: 60; lip: 14; rim: 4; rimColor: Theme.muted[0] }
    Node {
        objectName: "imagesBlockRect"; at: "0,60"; size: "290x290"

        Image { objectName: "activeImage"; anchor: Node.Fill }
        Image { objectName: "inactiveImage"; anchor: Node.Fill }
        Image { objectName: "completeImage"; anchor: Node.Fill }
    }
    Plate {
        objectName: "textBackgroundRect"; anchor: Node.BottomEdge; at: "0,10"; size: "-20x138"
        colors: Theme.deepViolet; radius: 50; lip: 14

        Caption { objectName: "titleText"; anchor: Node.Fill; at: "0,7"; size: "-36x-22"; fontSize: 46 }
    }
    // The empty ring hides the tick until the category is done.
    Image { anchor: Node.TopRight; at: "-30,-28"; size: "68x70"; art: "calendar/tick" }
    Plate {
        objectName: "doneIndicatorImage"; anchor: Node.TopRight; at: "-26,-25"; size: "76x76"
        colors: [Theme.night[2]]; rim: 6; rimColor: Theme.muted[0]
    }
    Image { objectName: "activePremiumIndicatorBlock"; anchor: Node.TopLeft; at: "10,-26"; size: "116x100"; angle: 14; art: "calendar/crown" }
    Node {
        objectName: "priceBlock"; anchor: Node.TopLeft; at: "14,-18"; size: "176x92"

        Plate {
            objectName: "buyForCoinsImage"; anchor: Node.Fill; colors: Theme.violet; lip: 8

            Image { anchor: Node.Left; size: "88x88"; art: "common/coin" }
            Caption { objectName: "buyForCoinsText"; anchor: Node.Right; at: "-14,4"; size: "76x76"; fontSize: 52; wraps: false }
        }
        Image { objectName: "buyForAdsImage"; anchor: Node.Left; at: "6,0"; size: "110x110"; art: "common/ad" }
    }
}
