import Lumarix

InvitationPopup {
    titleKey: "Title_AppUpdatesView"; descriptionKey: "Description_AppUpdatesView"; buttonKey: "DoButton_AppUpdatesView"
    handler: "OnDoButtonClicked"; notNowHandler: "OnCloseButtonClicked"

    Rig { at: "0,800"; size: "1000x900"; rig: "launch"; loops: "Loop" }
}
