/*
 * Applies the player's sound and vibration choices to the running game and to the save, and leads
 * on to other popups. The constructor connects the switches to their handlers, and Construct then
 * feeds them the saved values, so the managers and icons are brought in line along the same path
 * as a tap. A handler saves only when the value differs from the stored one. The remaining
 * handlers open another view, or a mail to support.
 */
#include "shell/settings/SettingsView.h"

#include <utility>

#include <fmt/core.h>

#include "core/flow/GameConfig.h"
#include "core/flow/GameManager.h"
#include "core/flow/SavesController.h"
#include "devtools/TestModeView.h"
#include "engine/Log.h"
#include "platform/CloudAuth.h"
#include "platform/Device.h"
#include "platform/Haptics.h"
#include "services/accounts/popups/ConnectView.h"
#include "services/accounts/popups/DisconnectView.h"
#include "services/analytics/FirebaseAnalyticsPlugin.h"
#include "services/cloud/FirebasePlugin.h"
#include "services/cloud/FirebaseRemoteConfigPlugin.h"
#include "shell/language/SelectLanguageView.h"
#include "shell/localization/LocalizationController.h"
#include "shell/settings/PrivacyAndDataView.h"
#include "shell/settings/SupportMail.h"
#include "shell/sound/SoundManager.h"
#include "shell/views/ViewsManager.h"

namespace lumarix {
namespace {

// Long enough for the mail app to come to the front before the button answers again.
constexpr double kSupportButtonOffSeconds = 10;

// Joins the address from the remote configuration, the translated texts and the device facts into
// one link. It catches nothing itself: what it throws reaches OnSupportButtonClicked.
void SendEmail() {
    const SupportMail mail{FirebaseRemoteConfigPlugin::Instance->GetSupportEmail(),
                           TranslateForOutside(LocalizationKeys::Subject_SupportEmail),
                           TranslateForOutside(LocalizationKeys::Body_SupportEmail)};
    Device::Instance->OpenUrl(mail.ToLink(Device::Instance->facts, GameConfig::Instance->GetEncryptedExtraInfo()));
}

}  // namespace

SettingsView::SettingsView() : SplitPopup("SettingsView") {
    HANDLE(OnCloseButtonClicked);
    HANDLE(OnLanguageButtonClicked);
    HANDLE(OnProfileControlButtonClicked);
    HANDLE(OnPrivacyPolicyButtonClicked);
    HANDLE(OnVersionButtonClick);
    // Bound by hand because this handler takes the button to switch off, which the lambda looks up
    // at each tap.
    Handle("OnSupportButtonClicked", [this] { OnSupportButtonClicked(Find("supportButton")); });
    // Must be set before Construct runs, or the saved value would move the switch without reaching
    // the sound manager and the icon.
    volumeSwitch.Toogled = [this](bool value) { OnVolumeToogled(value); };
    vibrationSwitch.Toogled = [this](bool value) { OnVibrationToogled(value); };
}

void SettingsView::Construct() {
    volumeSwitch.Construct(SavesController::playerSavesData.IsVolume);
    vibrationSwitch.Construct(SavesController::playerSavesData.IsVibro);
    // Version 1.4 with build 27 reads "v1.4 (27)".
    versionTitle.SetText(fmt::format("v{0} ({1})", Device::Instance->facts.appVersion, GameConfig::AppBuildNumberPROD));
    SplitPopup::Construct();
}

// The switches are set again each time the views are built. Saving then would stamp the record as newer, and a
// device that was away would send its old progress over what the account gained elsewhere.

void SettingsView::OnVolumeToogled(bool value) {
    // std::exchange stores the new value and returns the old one. With true stored, a rebuild
    // passes true and nothing is saved; a tap passes false, which differs from the returned true,
    // and the save follows.
    const bool isChanged = std::exchange(SavesController::playerSavesData.IsVolume, value) != value;
    SoundManager::Instance->isVolumeOn = value;
    VolumeImage.SetSprite(Sprite::Art(value ? "common/sound" : "settings/soundOff"));
    if (isChanged) SaveSettings();
}

void SettingsView::OnVibrationToogled(bool value) {
    const bool isChanged = std::exchange(SavesController::playerSavesData.IsVibro, value) != value;
    VibrationImage.SetSprite(Sprite::Art(value ? "common/vibration" : "settings/vibrationOff"));
    // Set before Play, so that the request for a pulse already meets the new state.
    Haptics::Instance->isOn = value;
    Haptics::Instance->Play(HapticPattern::Selection);
    if (isChanged) SaveSettings();
}

void SettingsView::SaveSettings() { SavesController::SavePlayerData(false); }

void SettingsView::OnLanguageButtonClicked() { Views().selectLanguageView->ShowView(LanguagePageShowFrom::Settings); }

void SettingsView::OnProfileControlButtonClicked() {
    // Read once, before a view opens, so that the popup shown and the screen name logged always
    // agree.
    const bool isSignedIn = FirebasePlugin::Instance->GetFirebaseAuth().HasProviderAccount();
    if (isSignedIn)
        Views().disconnectView->ShowView();
    else
        Views().connectView->ShowView(ConnectViewShowType::SignIn);
    FirebaseAnalyticsPlugin::Instance->LogEventAppScreenView(isSignedIn ? "account_management_screen" : "login_screen",
                                                             "SettingsView");
}

void SettingsView::OnSupportButtonClicked(Button& supportButton) {
    supportButton.interactable = false;
    // The timer starts before the mail is attempted, so the button comes back even if sending
    // throws. The lambda holds the button by reference, so the button has to outlive the wait.
    supportButton.After(kSupportButtonOffSeconds, [&supportButton] { supportButton.interactable = true; });
    try {
        SendEmail();
    } catch (const std::exception& error) {
        Log::Report("Problem with send email: {0}", error.what());
    }
}

void SettingsView::OnPrivacyPolicyButtonClicked() { Views().privacyAndDataView->ShowView(); }

void SettingsView::OnVersionButtonClick() {
    // On other devices a tap on the version does nothing.
    if (!GameManager::Instance->IsTestDevice()) return;
    Views().testModeView->ShowView();
    Log::Info("THIS IS TEST DEVICE!");
}

}  // namespace lumarix
