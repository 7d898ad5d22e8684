import Lumarix

BlurPopup {
    frameSize: "1220x1560"; titleName: "title"; ribbonColors: Theme.blue
    alpha: 1; interactable: true; blocksRaycasts: true

    Plate {
        anchor: Node.Top; at: "0,-150"; size: "1060x190"; colors: Theme.well; radius: 56
        Image { anchor: Node.Left; at: "40,0"; size: "96x96"; art: "common/info"; color: Theme.softInk }
        Body { anchor: Node.Fill; at: "60,0"; size: "-200x-24"; fontSize: 46; key: "StandIn_AccountPicker" }
    }
    Repeater {
        model: [Theme.violet, Theme.green, Theme.gold]
        ChunkyButton {
            anchor: Node.Top; at: Qt.point(0, -390 - index * 270); size: "1060x240"
            colors: Theme.night; handler: "Choose"; argument: index

            Plate {
                anchor: Node.Left; at: "36,0"; size: "160x160"; colors: modelData; radius: 80; lip: 10
                Caption { objectName: "initial"; anchor: Node.Fill; at: "0,5"; size: "0x0"; fontSize: 88 }
            }
            Caption { objectName: "name"; anchor: Node.Left; at: "236,36"; size: "780x90"; fontSize: 66; align: "0,0.5" }
            Caption {
                objectName: "email"; anchor: Node.Left; at: "236,-44"; size: "780x70"
                fontSize: 46; align: "0,0.5"; color: Theme.mist
            }
        }
    }
    TextButton { anchor: Node.Bottom; at: "0,100"; colors: Theme.violet; key: "Cancel_Common"; handler: "Cancel" }
}
