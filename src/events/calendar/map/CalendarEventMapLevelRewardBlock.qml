import Lumarix

Node {
    property alias rimColor: frame.rimColor
    property alias buttonColors: take.colors

    Button {
        size: "340x220"; handler: "OnFrameButtonClicked"

        Plate { id: frame; anchor: Node.Fill; colors: Theme.darkWell; radius: 56; rim: 8 }
        Image { objectName: "levelRewardImage"; at: "-66,10"; size: "140x140" }
        Caption { objectName: "levelRewardCountText"; at: "76,10"; size: "130x120"; fontSize: 84; wraps: false }
    }
    Image { objectName: "levelRewardCheckBoxImage"; at: "146,88"; size: "96x100"; art: "calendar/tick" }
    TextButton {
        id: take
        objectName: "levelRewardTakenButton"; at: "0,-120"; size: "290x116"; radius: 46
        fontSize: 50; key: "TakeButton_GiftBoxView"; handler: "OnButtonClicked"
    }
}
