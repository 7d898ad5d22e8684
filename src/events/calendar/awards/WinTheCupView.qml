import Lumarix

TrophyPopup { descriptionKey: "Description_WinTheCupView"; handler: "OnCollectButtonClicked" }
