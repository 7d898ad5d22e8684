/*
 * Shows the player's name, coins, stars and account buttons, and leads on to settings, support and
 * sign-in. SetupView refreshes the whole view on opening and on a change of language; between
 * those, only the coin count follows the game, through an event. The number of linked providers
 * decides which account buttons show and how the connect button is worded.
 */
#include "shell/popups/ProfileView.h"

#include "core/flow/GameManager.h"
#include "core/flow/SavesController.h"
#include "platform/CloudAuth.h"
#include "services/accounts/FirebaseAuthenticationPlugin.h"
#include "services/accounts/popups/ConnectView.h"
#include "services/analytics/FirebaseAnalyticsPlugin.h"
#include "services/cloud/FirebasePlugin.h"
#include "shell/localization/LocalizationController.h"
#include "shell/settings/SettingsView.h"
#include "shell/views/ViewsManager.h"

namespace lumarix {
namespace {

constexpr int kProviderCount = 2;

// Takes the first that applies: Guest when nobody is signed in or the user is anonymous, then the
// saved display name, then the email, then the user id. A signed-in player with no saved name and
// an empty email therefore sees the id.
std::string PlayerName() {
    const CloudUser* user = FirebasePlugin::Instance->GetFirebaseAuth().CurrentUser();
    if (!user || user->IsAnonymous()) return "Guest";
    const std::string& displayName = SavesController::playerSavesData.RegistrationDisplayName;
    if (!displayName.empty()) return displayName;
    return user->Email.empty() ? user->UserId : user->Email;
}

int CountLinkedProviders(bool isAndroid) {
    return FirebaseAuthenticationPlugin::Instance->CountLinkedProviders(isAndroid);
}

void LogScreenView(std::string_view screenName) {
    FirebaseAnalyticsPlugin::Instance->LogEventAppScreenView(screenName, "ProfileView");
}

void OpenConnectView(ConnectViewShowType showType) {
    Views().connectView->ShowView(showType);
    LogScreenView("login_screen");
}

}  // namespace

ProfileView::ProfileView() : SplitPopup("ProfileView") {
    HANDLE(OnCloseButtonClicked);
    HANDLE(OnSettingsButtonClicked);
    HANDLE(OnSupportButtonClicked);
    HANDLE(OnConnectButtonClicked);
    HANDLE(OnLoginButtonClicked);
}

void ProfileView::Construct() {
    SplitPopup::Construct();
    // Coins can change while the profile is open, so they are updated without a full SetupView.
    GameManager::Instance->ExpendablesUpdated.Subscribe(*this, [this] { SetCoinsCount(); });
}

void ProfileView::OnLocalizationChanged() {
    SplitPopup::OnLocalizationChanged();
    SetupView();
    SetConnectText(CountLinkedProviders(false));
}

void ProfileView::ShowView() {
    SetupView();
    Open();
}

void ProfileView::SetupView() {
    nameText.SetText(PlayerName());
    SetCoinsCount();
    startCountText.SetNumber(GameManager::Instance->countOfAllStars);

    const int linked = CountLinkedProviders(true);
    // With no provider linked both buttons show, with one only the connect button, with two
    // neither.
    loginButton.SetActive(linked == 0);
    connectButton.SetActive(linked < kProviderCount);
    SetConnectText(linked);
    // Comes after the buttons are switched on or off, since the frame is fitted to them.
    FitFrameTo(buttons);
}

void ProfileView::SetCoinsCount() { coinsCountText.SetNumber(SavesController::playerSavesData.Coins); }

void ProfileView::SetConnectText(int linkedProviders) {
    using enum LocalizationKeys;
    connectText.SetText(Translate(linkedProviders > 0 ? Add_Connections_ProfileView : SingUp_ProfileView));
}

void ProfileView::OnSettingsButtonClicked() {
    Views().settingsView->ShowView();
    LogScreenView("settings_screen");
}

// Leaves the work to the settings view's handler, which is given the button pressed here.
void ProfileView::OnSupportButtonClicked() { Views().settingsView->OnSupportButtonClicked(supportButton); }

void ProfileView::OnConnectButtonClicked() {
    OpenConnectView(CountLinkedProviders(false) > 0 ? ConnectViewShowType::AddConnection : ConnectViewShowType::SignUp);
}

void ProfileView::OnLoginButtonClicked() { OpenConnectView(ConnectViewShowType::SignIn); }

}  // namespace lumarix
