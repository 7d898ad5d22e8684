/*
 * Wires the test menu's buttons and keeps four switches in the player's saves. Pressing a switch
 * flips and saves its field, redraws its label and then applies it to the object that acts on it.
 * Setting up the view redraws all four from the saves but applies only the FPS and analytics ones;
 * test mode and test scheme are applied by their buttons or by a call to their static methods. The
 * log console is opened for a preload run and closed by its button or by the next setup.
 */
#include "devtools/TestModeView.h"

#include "core/flow/GameConfig.h"
#include "core/flow/GameManager.h"
#include "core/flow/SavesController.h"
#include "core/model/SPlayerPrefs.h"
#include "devtools/ContentChecks.h"
#include "engine/Strings.h"
#include "platform/Settings.h"
#include "services/accounts/FirebaseAuthenticationPlugin.h"
#include "services/accounts/popups/WarningView.h"
#include "services/ads/AdsLoadingView.h"
#include "services/ads/ApplovinMAXPlugin.h"
#include "services/analytics/FirebaseAnalyticsPlugin.h"
#include "services/cloud/FirebasePlugin.h"
#include "services/messaging/FirebaseMessagingPlugin.h"
#include "shell/localization/LocalizationController.h"
#include "shell/popups/ProfileView.h"
#include "shell/settings/SettingsView.h"
#include "shell/views/ViewsManager.h"

namespace lumarix {
namespace {

constexpr Color onColor = Color::Hex(0x1CB208);
constexpr Color offColor = Color::Hex(0x808080);
constexpr int kGift = 50;

// Ties a saved field to the label that shows its state, so that one set of methods serves all four
// switches.
struct Switch {
    int PlayerSavesData::*field;
    const char* stateText;
};

// By `ButtonTypes`.
constexpr Switch kSwitches[] = {
    {&PlayerSavesData::TestModeDebug, "testModeButtonText"},
    {&PlayerSavesData::TestSchemeDebug, "testSchemeButtonText"},
    {&PlayerSavesData::ShowFPSDebug, "showFPSButtonText"},
    {&PlayerSavesData::AnalyticsDebug, "analyticsButtonText"},
};

// The number a saved switch must hold to count as on. It comes from the settings, so a change
// there turns off switches saved with the old number.
int OnMarker() { return static_cast<int>(Settings::Number("testMode.onMarker")); }

// Gives away a token's length and nothing else: 5 characters show as *****.
std::string Masked(size_t tokenLength) { return std::string(tokenLength, '*'); }

std::string Diagnosis(const CloudUser& user) {
    const LocalizationController& localization = *LocalizationController::Instance;
    return fmt::format(
        "Idfa: {0} \nUserId: {1}\nAuthId: {2}\nCurrentCulture: {3}_{4}\nCurrentSchemeVersion: {5}\nCurrentEnv: {6}"
        "\nMainEnv: {7}",
        GameConfig::Instance->AdvertiserId, SavesController::playerSavesData.UserId, user.UserId,
        NameOf(localization.CurrentLocalizationType), localization.CurrentCountryCode,
        GameManager::Instance->CurrentLevelsSchemeVersion, FirebasePlugin::Instance->GetFirebaseApp().Options.ProjectId,
        NameOf(FirebasePlugin::MainEnvironment));
}

void ShowTestAd(bool isInterstitial) { Views().adsLoadingView->ShowView(isInterstitial, RewardType::none, {}); }

}  // namespace

TestModeView::TestModeView() : SplitPopup("TestModeView") {
    // The static `DOShowFPSAction` has no view to ask and finds the display through this pointer.
    // It must be set before the first setup, which calls that method.
    GameConfig::Instance->FpsDisplay = &fpsDisplay;
    Find<Label>("title").SetText("Test mode");
    Handle("OnCloseButtonClicked", [this] { CloseView(); });
    HANDLE(CloseConsoleBlock);
    HANDLE(OnClickAnalyticsButton);

    HandleOnTestDevice("OnClickTestModeButton", [this] { OnClickTestModeButton(); });
    HandleOnTestDevice("OnClickTestSchemeButton", [this] { OnClickTestSchemeButton(); });
    HandleOnTestDevice("OnClickShowFPSButton", [this] { OnClickShowFPSButton(); });
    HandleOnTestDevice("OnClickStartLevelButton", [this] { OnClickStartLevelButton(); });
    HandleOnTestDevice("OnClickDecryptButton", [this] { OnClickDecryptButton(); });
    HandleOnTestDevice("OnClickTestButton", ContentChecks::Test);
    HandleOnTestDevice("OnClickLoadFirstButton", [this] { preload.LoadFromRemoteStorageFirstQuestions(); });
    HandleOnTestDevice("OnClickLoadUniqueButton", [this] { preload.LoadFromRemoteStorageUniqueQuestions(); });
    HandleOnTestDevice("OnClickLoadAllButton", [this] { preload.LoadFromRemoteStorageAllQuestions(); });
    HandleOnTestDevice("OnClickShowRewardedAds", [] { ShowTestAd(false); });
    HandleOnTestDevice("OnClickShowInterstitialAds", [] { ShowTestAd(true); });
    HandleOnTestDevice("OnClickShowMAXDebug", [] { ApplovinMAXPlugin::Instance->ShowMediationDebugger(); });
    HandleOnTestDevice("OnClickAdd50Coins", [] { SavesController::AddCoins(kGift); });
    HandleOnTestDevice("OnClickAdd50Hints", [] { SavesController::AddHints(kGift); });
    HandleOnTestDevice("OnClickResetSaves", [] { GameManager::Instance->ResetUserSaves(); });
    HandleOnTestDevice("OnClickOpenVibroTestPopup", [this] { vibroBlock.SetActive(true); });
    HandleOnTestDevice("OnClickCloseVibroTestPopup", [this] { vibroBlock.SetActive(false); });
}

// The display is a member and dies with the view, so the shared pointer must not keep its address.
TestModeView::~TestModeView() { GameConfig::Instance->FpsDisplay = nullptr; }

// The device is checked at each press rather than when the button is wired, so the handler can be
// attached before the answer is known.
void TestModeView::HandleOnTestDevice(std::string_view handler, Action action) {
    Handle(handler, [action = std::move(action)] {
        if (GameManager::Instance->IsTestDevice()) action();
    });
}

void TestModeView::ShowView() {
    // The setup below fills the field from the token at hand; this callback fills it again from
    // the length it is given.
    FirebaseAuthenticationPlugin::Instance->UpdateAuthToken(
        Guarded([this](size_t length) { tokenInputAUTH.SetText(Masked(length)); }));
    SetupView();
    Open();
}

// Runs at opening and again when the localization changes, so it redraws from the saved state and
// must bear being repeated.
void TestModeView::SetupView() {
    CloseConsoleBlock();
    // The text needs the user's id, so without a signed-in user it stays as it was.
    if (const CloudUser* user = FirebasePlugin::Instance->GetFirebaseAuth().CurrentUser())
        idfaText.SetText(Diagnosis(*user));
    // A messaging token that has not arrived shows as an empty field.
    tokenInputFCM.SetText(Masked(FirebaseMessagingPlugin::Instance->FCMToken.value_or("").size()));
    tokenInputAUTH.SetText(Masked(FirebaseAuthenticationPlugin::Instance->AuthToken.size()));
    for (size_t type = 0; type < std::size(kSwitches); ++type) SetButtonText(static_cast<ButtonTypes>(type));
    DOShowFPSAction();
    DOAnalyticsAction();
}

// Returns a reference into the live saves, so assigning to it changes them at once, though only
// `SavePlayerData` is asked to store them.
int& TestModeView::SavedSwitch(ButtonTypes buttonType) {
    return SavesController::playerSavesData.*kSwitches[static_cast<int>(buttonType)].field;
}

bool TestModeView::IsOn(ButtonTypes buttonType) {
    // A field holding some other number than the marker is off. The test for zero keeps a cleared
    // switch off even if the marker itself were 0.
    return SavedSwitch(buttonType) != 0 && SavedSwitch(buttonType) == OnMarker();
}

// Goes by whether the field is zero, not by `IsOn`: 0 becomes the marker, and any other number
// becomes 0. The matching apply method must be called afterwards, since it reads the field changed
// here.
void TestModeView::SwitchButton(ButtonTypes buttonType) {
    SavedSwitch(buttonType) = SavedSwitch(buttonType) == 0 ? OnMarker() : 0;
    SavesController::SavePlayerData(false);
    SetButtonText(buttonType);
}

void TestModeView::SetButtonText(ButtonTypes buttonType) {
    Label& buttonText = Find(kSwitches[static_cast<int>(buttonType)].stateText);
    buttonText.SetText(IsOn(buttonType) ? "ON" : "OFF");
    buttonText.SetColor(IsOn(buttonType) ? onColor : offColor);
}

void TestModeView::DOTestModeAction() { GameManager::Instance->isTestMode = IsOn(ButtonTypes::TestMode); }

void TestModeView::DOTestSchemeAction() { GameManager::Instance->usePreprod = IsOn(ButtonTypes::TestScheme); }

// Uses the shared pointer unchecked, so it may be called only while the view exists.
void TestModeView::DOShowFPSAction() { GameConfig::Instance->FpsDisplay->SetActive(IsOn(ButtonTypes::ShowFPS)); }

void TestModeView::DOAnalyticsAction() {
    // This switch works the other way round: ON means analytics are off, hence the negation when
    // collection is set below.
    GameManager::Instance->isAnalyticsOff = IsOn(ButtonTypes::Analytics);
    FirebaseAnalyticsPlugin::Instance->SetAnalyticsCollectionEnabled(!GameManager::Instance->isAnalyticsOff);
}

void TestModeView::OnClickTestModeButton() {
    SwitchButton(ButtonTypes::TestMode);
    DOTestModeAction();
    // Comes last, so that views redrawn by this call find the new mode already set.
    Views().OnLocalizationChanged();
}

void TestModeView::OnClickTestSchemeButton() {
    // An account linked to a provider must be logged out first. The popup is shown instead, and
    // neither the switch nor the saves change.
    if (FirebasePlugin::Instance->GetFirebaseAuth().HasProviderAccount())
        return Views().warningView->ShowView(AuthorizationsPopupCalls::Logout);
    SwitchButton(ButtonTypes::TestScheme);
    DOTestSchemeAction();
    FirebasePlugin::Instance->RunUpdateFirebase();
}

void TestModeView::OnClickShowFPSButton() {
    SwitchButton(ButtonTypes::ShowFPS);
    DOShowFPSAction();
}

void TestModeView::OnClickAnalyticsButton() {
    // This handler is public and is not wired through `HandleOnTestDevice`, so it makes the check
    // itself.
    if (!GameManager::Instance->IsTestDevice()) return;
    SwitchButton(ButtonTypes::Analytics);
    DOAnalyticsAction();
}

void TestModeView::OnClickStartLevelButton() {
    const auto number = ParseNumber<int>(Trim(levelNumberInputField.Text()));
    if (!number) return;
    // Levels are typed counting from 1 and passed counting from 0, so 5 starts index 4. Text that
    // is no number leaves the menu open.
    GameManager::Instance->StartLevel(*number - 1, true);
    CloseView();
    Views().settingsView->CloseView();
    if (Views().profileView->IsActive()) Views().profileView->CloseView();  // or it would cover the level
}

void TestModeView::OnClickDecryptButton() {
    if (encryptedInputField.Text().empty()) return;
    try {
        // The result replaces the input in the same field. If decrypting throws, `SetText` is
        // never reached and the typed text stays.
        encryptedInputField.SetText(SPlayerPrefs::Decrypt(encryptedInputField.Text()));
    } catch (const std::exception& error) {
        Log::Error("{0}", error.what());
    }
}

void TestModeView::ShowConsoleBlock() {
    // Dropping an earlier subscription first keeps a second opening from showing each message
    // twice. A run must open the console before it logs, or its first lines would be missing.
    Log::Written.Unsubscribe(console);
    Log::Written.Subscribe(console, std::bind_front(&LogConsole::HandleLog, &console));
    consoleBlock.SetActive(true);
    console.Clear();
    closeLogButton.interactable = false;
}

// Setup calls this even when the console was never opened, so it must not depend on a subscription
// being there.
void TestModeView::CloseConsoleBlock() {
    Log::Written.Unsubscribe(console);
    consoleBlock.SetActive(false);
}

}  // namespace lumarix
