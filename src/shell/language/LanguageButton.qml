import Lumarix

Button {
    size: "1000x220"; handler: "OnLanguageButtonClicked"

    Plate {
        objectName: "mainImage"; anchor: Node.Fill; radius: 70; lip: 14
        looks: [[Theme.well[0], Theme.well[0], Theme.card[2]], Theme.gold]
    }
    Image { objectName: "flag"; anchor: Node.Left; at: "44,7"; size: "160x160" }
    Title {
        objectName: "name"; anchor: Node.Left; at: "244,7"; size: "570x170"; align: "0,0.5"; fontSize: 66; wraps: false
    }
    Plate {
        objectName: "selectedImage"; anchor: Node.Right; at: "-44,7"; size: "116x116"; colors: Theme.green; rim: 8

        Image { size: "64x64"; art: "common/check" }
    }
}
