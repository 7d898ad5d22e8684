import Lumarix

SplitPopup {
    frameSize: "1220x2200"; titleKey: "LanguagePanelTitle_SettingsView"; closeHandler: "OnCloseButtonClicked"; isSheet: true

    ScrollView {
        objectName: "scrollRect"; anchor: Node.Fill; at: "0,-30"; size: "-80x-200"

        Stack { objectName: "scroolContentRect"; anchor: Node.Top; spacing: 40; padding: 20 }
    }
}
