import Lumarix

BlurPopup {
    frameSize: "1220x1680"; titleKey: "Title_HintView"; closeHandler: "OnClosePopupButtonClicked"; isSheet: true

    Purse { handler: "OnBuyCoinsButtonClicked" }
    Goods { art: "common/hint" }
    Body { at: "0,-130"; size: "1000x220"; key: "MainDescription_HintView" }
    Stack {
        at: "0,-510"; spacing: 36

        PriceButton {
            size: "900x200"; labelName: "hintsAmount"; priceName: "hintsPrice"; handler: "OnBuyHintsForCoinsClicked"

            Image { anchor: Node.Left; at: "30,0"; size: "136x136"; art: "common/hint" }
        }
        AdButton { objectName: "hintsForAdds"; labelName: "adsButtonText"; handler: "OnGetHintsForAddsButtonClicked" }
    }
}
