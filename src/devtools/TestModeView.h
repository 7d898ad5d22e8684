/*
 * Puts the developers' tools together in one popup that owns them as members. The static methods
 * carry saved switches over to the game and can be called without a view at hand, while the
 * private ones handle presses and redraw.
 */
#pragma once

#include "devtools/BulkPreload.h"
#include "devtools/FPSDisplay.h"
#include "devtools/HapticTester.h"
#include "devtools/LogConsole.h"
#include "shell/views/Popup.h"

namespace lumarix {

/// The developers' menu. It opens, and its buttons act, only on a listed test device.
class TestModeView final : public SplitPopup {
public:
    TestModeView();
    ~TestModeView() override;

    void OnLocalizationChanged() override { SetupView(); }
    void ShowView();

    // These apply the saved switches.
    static void DOTestModeAction();
    static void DOTestSchemeAction();
    static void DOShowFPSAction();
    static void DOAnalyticsAction();

    void OnClickAnalyticsButton();

    /// The console cannot be closed until `closeLogButton` is switched on again.
    void ShowConsoleBlock();
    // Public because a preload run switches it on again once its verdict is logged.
    Button& closeLogButton = Find("closeLogButton");

private:
    // The values index `kSwitches`, so both must keep the same order and length.
    enum class ButtonTypes { TestMode, TestScheme, ShowFPS, Analytics };

    static int& SavedSwitch(ButtonTypes buttonType);
    static bool IsOn(ButtonTypes buttonType);
    void SwitchButton(ButtonTypes buttonType);
    void SetButtonText(ButtonTypes buttonType);

    void HandleOnTestDevice(std::string_view handler, Action action);
    void SetupView();
    void OnClickTestModeButton();
    void OnClickTestSchemeButton();
    void OnClickShowFPSButton();
    void OnClickStartLevelButton();
    void OnClickDecryptButton();
    void CloseConsoleBlock();

    Label& idfaText = Find("idfaText");
    Label& tokenInputFCM = Find("tokenInputFCM");
    Label& tokenInputAUTH = Find("tokenInputAUTH");
    TextField& levelNumberInputField = Find("levelNumberInputField");
    TextField& encryptedInputField = Find("encryptedInputField");
    Node& vibroBlock = Find("vibroBlock");
    Node& consoleBlock = Find("consoleBlock");

    // Members are built in the order they are declared, so this and the console must stay below
    // the nodes they take as parents.
    HapticTester hapticTester{vibroBlock};
    LogConsole console{consoleBlock};
    FPSDisplay fpsDisplay;
    // Declared last and so destroyed first, while the console that shows its log still exists.
    BulkPreload preload;
};

}  // namespace lumarix
