import Lumarix

BlurPopup {
    frameSize: "1220x1720"; closeHandler: "OnCloseButtonClicked"; isSheet: true

    Purse { handler: "OnBuyCoinsClicked" }
    Image {
        anchor: Node.Top; at: "0,-240"; art: "offers/countdownDial"

        Image { objectName: "timerImage"; art: "offers/countdownRing"; sweep: Image.Clockwise }
        Image { at: "0,-10"; size: "380x380"; art: "common/heart" }
        Caption { objectName: "timerText"; at: "0,10"; size: "220x240"; fontSize: 180 }
    }
    Title { objectName: "popupDescription"; at: "0,-160"; size: "1060x200"; fontSize: 76 }
    Stack {
        at: "0,-530"; spacing: 36

        PriceButton {
            size: "900x200"; key: "ContinueText_Common"; priceName: "buyLifePerCoinsButtonText"
            handler: "OnBuyLifeClicked"
        }
        AdButton { objectName: "lifeForAdsButton"; labelName: "heartForAdsButtonText"; handler: "OnBuyLifePerAdClicked" }
    }
}
