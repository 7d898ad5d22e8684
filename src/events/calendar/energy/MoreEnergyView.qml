import Lumarix

BlurPopup {
    frameSize: "1220x1560"; titleKey: "Title_MoreEnergyView"; closeHandler: "OnCloseButtonClicked"

    Mascot { objectName: "characterAnimation"; at: "0,360" }
    Rig { objectName: "timerAnimation"; at: "50,-80"; size: "940x255"; rig: "energyGauge" }
    Image { at: "-440,-80"; size: "220x220"; art: "common/energy" }
    Body { at: "0,-340"; size: "1040x190"; key: "Description_MoreEnergyView" }
    Plate {
        at: "0,-570"; size: "560x180"; colors: Theme.well

        Image { anchor: Node.Left; at: "30,0"; size: "130x130"; art: "common/clock" }
        Title { objectName: "timerText"; at: "64,0"; size: "340x150"; fontSize: 100; wraps: false }
    }
}
