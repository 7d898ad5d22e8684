import Lumarix

BlurPopup {
    frameSize: "1220x2000"; titleKey: "Title_SocialSubscriptionView"

    Body { at: "0,760"; size: "1060x220"; key: "Description2_SocialSubscriptionView" }
    Stack {
        at: "0,0"; spacing: 30
        Repeater {
            model: ["socialClips", "socialPhotos", "socialFriends", "socialVideos", "socialGame"]
            ChunkyButton {
                size: "1020x216"; argument: index; handler: "OnSubscribeButtonClicked"
                plateName: "buttonImage"; looks: [Theme.violet, Theme.muted]

                Image { anchor: Node.Left; at: "30,0"; size: "164x164"; art: "notices/" + modelData }
                Caption { objectName: "rewardText"; at: "20,0"; size: "600x150"; fontSize: 70; rich: true; sprites: "notices" }
                Image { objectName: "paidMark"; anchor: Node.Right; at: "-50,0"; size: "110x110"; art: "common/check"; color: Theme.green[0] }
            }
        }
    }
    TextButton { anchor: Node.Bottom; at: "0,110"; key: "Close_Common"; handler: "OnCloseButtonClicked" }
}
