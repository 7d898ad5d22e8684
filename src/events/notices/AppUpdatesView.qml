import Lumarix

InvitationPopup {
    titleKey: "Title_AppUpdatesView"; descriptionKey: "Description_AppUpdatesView"; buttonKey: "DoButton_AppUpdatesView"
    handler: "OnDoButtonClicked"; notNowHandler: "OnCloseButtonClicked"; notNowAt: "0,-980"

    Rig { at: "0,700"; size: "1000x900"; rig: "launch"; loops: "Loop" }
}
