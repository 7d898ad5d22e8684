import Lumarix

InvitationPopup {
    titleKey: "Title_EventUnlockView"; descriptionKey: "Description_EventUnlockView"
    buttonKey: "MoveToEventButton_EventUnlockView"; handler: "OnMainButtonClicked"; notNowHandler: "OnAsistButtonClicked"

    Image { at: "-380,490"; size: "440x440"; angle: 10; art: "events/halloween/main" }
    Image { at: "380,490"; size: "440x440"; angle: -10; art: "events/summerSeason/main" }
    Image { at: "0,590"; size: "600x720"; art: "events/neutral/cup" }
}
