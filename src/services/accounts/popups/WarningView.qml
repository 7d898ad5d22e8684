import Lumarix

ConfirmationPopup {
    art: "accounts/warning"
    headingKey: "Warning_WarningPopup"
    descriptionKey: "DescriprionLogout_WarningPopup"
    doKey: "Disconect_WarningPopup"
}
