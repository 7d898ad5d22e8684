import Lumarix

InvitationPopup {
    titleKey: "Title_CategoryPromotePopup"; descriptionKey: "Description_CategoryPromoteView"
    buttonKey: "PlayText_Common"; handler: "OnDoButtonClicked"; notNowHandler: "OnCloseButtonClicked"

    Image { at: "-400,470"; size: "300x300"; angle: 12; art: "categories/3" }
    Image { at: "400,470"; size: "300x300"; angle: -12; art: "categories/4" }
    Mascot { at: "0,560"; size: "560x654"; loops: "present" }
}
