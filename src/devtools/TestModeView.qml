import Lumarix

SplitPopup {
    frameSize: "1320x2480"; titleName: "title"; closeHandler: "OnCloseButtonClicked"

    Stack {
        anchor: Node.Top; at: "0,-140"; spacing: 26

        Body { objectName: "idfaText"; size: "1200x370"; align: "0,0.5"; fontSize: 40; text: "No cloud user is signed in." }
        MenuRow {
            Title { size: "200x90"; fontSize: 40; text: "Push" }
            Body { objectName: "tokenInputFCM"; size: "976x90"; align: "0,0.5"; fontSize: 30 }
        }
        MenuRow {
            Title { size: "200x190"; fontSize: 40; text: "Identity" }
            Body { objectName: "tokenInputAUTH"; size: "976x190"; align: "0,0.5"; fontSize: 30 }
        }
        Stack {
            columns: 2; spacing: 24
            MenuSwitch { words: "Test mode"; stateName: "testModeButtonText"; handler: "OnClickTestModeButton" }
            MenuSwitch { words: "Pre-production"; stateName: "testSchemeButtonText"; handler: "OnClickTestSchemeButton" }
            MenuSwitch { words: "Frame time"; stateName: "showFPSButtonText"; handler: "OnClickShowFPSButton" }
            MenuSwitch { words: "Mute analytics"; stateName: "analyticsButtonText"; handler: "OnClickAnalyticsButton" }
        }
        MenuRow {
            TextBox { objectName: "levelNumberInputField"; size: "792x142"; maxLength: 9 }
            MenuButton { colors: Theme.green; words: "Start level"; handler: "OnClickStartLevelButton" }
        }
        MenuRow {
            TextBox { objectName: "encryptedInputField"; size: "792x280" }
            MenuButton { colors: Theme.green; words: "Decrypt"; handler: "OnClickDecryptButton" }
        }
        Stack {
            columns: 3; spacing: 24
            MenuButton { words: "Load first"; handler: "OnClickLoadFirstButton" }
            MenuButton { words: "Load unique"; handler: "OnClickLoadUniqueButton" }
            MenuButton { words: "Load all"; handler: "OnClickLoadAllButton" }
            MenuButton { words: "Rewarded ad"; handler: "OnClickShowRewardedAds" }
            MenuButton { words: "Interstitial ad"; handler: "OnClickShowInterstitialAds" }
            MenuButton { words: "Ad debugger"; handler: "OnClickShowMAXDebug" }
            MenuButton { colors: Theme.gold; words: "+50 coins"; handler: "OnClickAdd50Coins" }
            MenuButton { colors: Theme.gold; words: "+50 hints"; handler: "OnClickAdd50Hints" }
            MenuButton { words: "Storage test"; handler: "OnClickTestButton" }
            MenuButton { words: "Haptics"; handler: "OnClickOpenVibroTestPopup" }
            MenuButton { colors: Theme.red; words: "Reset saves"; handler: "OnClickResetSaves" }
        }
    }
    MenuPanel { objectName: "vibroBlock"; closeHandler: "OnClickCloseVibroTestPopup" }
    MenuPanel { objectName: "consoleBlock"; closeName: "closeLogButton"; closeHandler: "CloseConsoleBlock" }
}
