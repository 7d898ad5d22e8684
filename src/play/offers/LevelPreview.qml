import Lumarix

// One difficulty's form of the level popup.
Node {
    id: preview
    property alias subTitleKey: subTitle.key
    property string offerName

    anchor: Node.Fill
    active: false

    Title { id: subTitle; at: "0,480" }
    Body { objectName: "labelText"; at: "0,300"; size: "1000x120" }
    Plate {
        at: "0,-140"; size: "1020x340"; colors: Theme.well; radius: 56; active: preview.offerName !== ""

        Title { at: "0,80"; size: "920x120"; fontSize: 68; key: "OfferTitle_LevelView" }
        Body { objectName: preview.offerName; at: "0,-60"; size: "920x150"; rich: true }
    }
}
