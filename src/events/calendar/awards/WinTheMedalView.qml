import Lumarix

TrophyPopup { descriptionKey: "Description_WinTheMedalView"; handler: "OnContinueButtonClicked" }
