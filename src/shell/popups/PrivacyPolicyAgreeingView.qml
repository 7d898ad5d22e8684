import Lumarix

BlurPopup {
    frameSize: "1200x1460"; titleKey: "Title_PrivacyPolicyAgreeingView"

    Mascot { anchor: Node.Top; at: "0,-140"; loops: "wave" }
    Plate {
        anchor: Node.Bottom; at: "0,360"; size: "1040x380"; colors: Theme.night; radius: 60

        Caption { objectName: "descriptionText"; anchor: Node.Fill; size: "-100x-50"; weight: 700; rich: true }
    }
    TextButton {
        anchor: Node.Bottom; at: "0,100"
        key: "AcceptButtonText_PrivacyPolicyAgreeingView"; handler: "OnAgreeButtonClicked"
    }
}
