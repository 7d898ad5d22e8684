import Lumarix

BlurPopup {
    frameSize: "1220x1680"; titleName: "labelName"; closeHandler: "OnClosePopupButtonClicked"; isSheet: true

    Purse { handler: "OnBuyCoinsButtonClicked" }
    Node {
        objectName: "paidSkipPopup"; anchor: Node.Fill

        Goods { art: "offers/skip" }
        Body { at: "0,-130"; size: "1000x220"; key: "PaidDescription_SkipView" }
        Stack {
            at: "0,-510"; spacing: 36

            PriceButton { size: "900x200"; key: "SkipText_Common"; priceName: "skipPriceP"; handler: "OnBuySkipForCoinsClicked" }
            AdButton { objectName: "skipForAdds"; labelName: "adsButtonTextP"; handler: "OnSkipForAddsButtonClicked" }
        }
    }
    Node {
        objectName: "audioSkipPopup"; anchor: Node.Fill

        Goods { art: "offers/headphones" }
        Body { at: "0,-130"; size: "1000x220"; key: "AudioDescription_SkipView" }
        Stack {
            at: "0,-510"; spacing: 36

            TextButton { size: "900x200"; key: "PlayText_Common"; handler: "OnContinueButtonAudioSkipPopup" }
            TextButton { size: "900x200"; colors: Theme.violet; key: "SkipText_Common"; handler: "OnSkipForFree" }
        }
    }
}
