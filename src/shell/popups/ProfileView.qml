import Lumarix

SplitPopup {
    frameSize: "1200x1700"; closeHandler: "OnCloseButtonClicked"; isSheet: true

    Plate {
        anchor: Node.Top; pivot: "0.5,0.5"; at: "0,-20"; size: "440x440"; colors: Theme.violet; rim: 18

        Mascot { size: "290x340"; at: "0,8" }
    }
    Title { objectName: "nameText"; anchor: Node.Top; at: "0,-260"; size: "1040x130"; wraps: false }
    Counter {
        anchor: Node.Top; at: "-235,-430"; size: "400x124"; colors: Theme.muted
        icon: "common/star"; labelName: "startCountText"
    }
    Counter {
        anchor: Node.Top; at: "255,-430"; size: "400x124"; colors: Theme.muted
        icon: "common/coin"; labelName: "coinsCountText"
    }
    Stack {
        objectName: "buttons"; anchor: Node.Top; at: "0,-640"; spacing: 36

        TextButton {
            objectName: "connectButton"; size: "940x190"
            icon: "common/plus"; labelName: "connectText"; handler: "OnConnectButtonClicked"
        }
        TextButton {
            objectName: "loginButton"; size: "940x190"; colors: Theme.blue
            icon: "common/user"; key: "SingIn_ProfileView"; handler: "OnLoginButtonClicked"
        }
        TextButton {
            size: "940x190"; colors: Theme.violet
            icon: "common/gear"; key: "SettingsTitle_SettingsView"; handler: "OnSettingsButtonClicked"
        }
        TextButton {
            objectName: "supportButton"; size: "940x190"; colors: Theme.violet
            icon: "common/mail"; key: "SupportButton_SettingsView"; handler: "OnSupportButtonClicked"
        }
    }
}
