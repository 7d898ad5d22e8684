import Lumarix

ConfirmationPopup {
    art: "accounts/bin"
    headingKey: "AreYouSure_AreYouSurePopup"
    descriptionKey: "Description_AreYouSurePopup"
    doKey: "Delete_Common"
}
