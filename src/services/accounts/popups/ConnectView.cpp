/*
 * Builds the popup that offers the providers from the kRows table, where a row ties a button, its
 * captions and two saved flags to a sign-in method. The constructor wires the buttons once, while
 * SetupView redoes texts and visibility from currentShowType and the player record. It runs on
 * opening and again when the language changes. A click on a provider closes the popup and hands
 * the sign-in over as the completion action.
 */
#include "services/accounts/popups/ConnectView.h"

#include <array>

#include <fmt/core.h>

#include "core/flow/GameConfig.h"
#include "core/flow/SavesController.h"
#include "engine/Strings.h"
#include "platform/Device.h"
#include "services/accounts/FirebaseAuthenticationPlugin.h"
#include "services/accounts/popups/ConnectBonusView.h"
#include "services/accounts/popups/InformationCloud.h"
#include "shell/localization/LocalizationController.h"

namespace lumarix {
namespace {

using enum LocalizationKeys;
using TextsByShowType = std::array<LocalizationKeys, 3>;

constexpr double kRoomBelowTheTerms = 295;

// Indexed by the value of ConnectViewShowType, so the order must stay sign in, sign up, add
// connection. AddConnection is 2 and picks the last title; the captions in kRows follow the same
// order.
constexpr TextsByShowType kTitles{SingIn_ProfileView, SingUp_ProfileView, Add_Connections_ProfileView};

struct ProviderRow {
    // Prefix of the node names in the layout: "google" leads to googleText, googleCoinCloud and
    // googleButton.
    const char* name;
    const char* handler;
    void (FirebaseAuthenticationPlugin::*signIn)();
    TextsByShowType captions;
    bool PlayerSavesData::*isConnected;
    bool PlayerSavesData::*wasConnected;
    // A provider that is not offered still gets its handler and caption, so the layout needs its
    // nodes; SetupView just keeps the button hidden.
    bool isOffered = true;
};

constexpr ProviderRow kRows[] = {
    {.name = "google",
     .handler = "OnLoginWithGoogleButtonClicked",
     .signIn = &FirebaseAuthenticationPlugin::OnSignInWithGoogleButtonClick,
     .captions = {LoginWithGoogle_ConnectView, SignUpWithGoogle_ConnectView, AddConnectionWithGoogle_ConnectView},
     .isConnected = &PlayerSavesData::RegistrationIsGoogleConnected,
     .wasConnected = &PlayerSavesData::RegistrationIsOnceGoogleConnected},
    {.name = "facebook",
     .handler = "OnLoginWithFacebookButtonClicked",
     .signIn = &FirebaseAuthenticationPlugin::OnSignInWithFacebookButtonClick,
     .captions = {LoginWithFacebook_ConnectView, SignUpWithFacebook_ConnectView, AddConnectionWithFacebook_ConnectView},
     .isConnected = &PlayerSavesData::RegistrationIsFacebookConnected,
     .wasConnected = &PlayerSavesData::RegistrationIsOnceFacebookConnected},
    {.name = "apple",
     .handler = "OnLoginWithAppleButtonClicked",
     .signIn = &FirebaseAuthenticationPlugin::OnSignInWithAppleButtonClick,
     .captions = {LoginWithApple_ConnectView, SignUpWithApple_ConnectView, AddConnectionWithApple_ConnectView},
     .isConnected = &PlayerSavesData::RegistrationIsAppleConnected,
     .wasConnected = &PlayerSavesData::RegistrationIsOnceAppleConnected,
     .isOffered = false},
};

// Signing up promises the bonus whatever the record says, and signing in never does. An added
// connection promises it only the first time: AddConnection with wasConnected true gives false.
bool PromisesBonus(ConnectViewShowType showType, bool wasConnected) {
    return showType == ConnectViewShowType::SignUp || (showType == ConnectViewShowType::AddConnection && !wasConnected);
}

// The address is written into the link tag, and the label's OnLink handler receives it when the
// player taps the text.
std::string Link(const std::string& address, LocalizationKeys label) {
    return fmt::format("<u><link=\"{0}\">{1}</link></u>", address, Translate(label));
}

}  // namespace

ConnectView::ConnectView() : BlurPopup("ConnectView", Entrance::Scale) {
    HANDLE(OnInfoButtonClicked);
    Handle("OnCloseButtonClicked", [this] { CloseView(); });
    for (const ProviderRow& row : kRows) {
        // The row is captured by reference, which relies on kRows having static storage. A row
        // copied into a local variable would be gone by the time of the click.
        const Action signIn = [&row] { (FirebaseAuthenticationPlugin::Instance->*row.signIn)(); };
        Handle(row.handler, [this, signIn] { CloseView(signIn); });
    }
    // The layout repeats this label, hence the search for all of them. With kCoins at 10 they read
    // "+10".
    for (Label* bonus : FindAll<Label>("coinCloudText")) bonus->SetText(fmt::format("+{0}", ConnectBonusView::kCoins));
    privacyPolicyAndTermsOfUseText.OnLink = [](const std::string& address) { Device::Instance->OpenUrl(address); };
}

void ConnectView::OnLocalizationChanged() {
    BlurPopup::OnLocalizationChanged();
    SetupView();

    // The links depend neither on the show type nor on the record, so they are built here and not
    // in SetupView.
    const Config& config = GameConfig::Instance->Config;
    std::string line = Translate(PrivacyPolicyAndTermsOfUse_ConnectView);
    line = Replace(line, "_xxxp_", Link(config.supportTermsOfUse, TermsOfUseLink_ConnectView));
    line = Replace(line, "_xxxt_", Link(config.supportPrivacyPolicy, PrivacyPolicyLink_ConnectView));
    privacyPolicyAndTermsOfUseText.SetText(line);
}

void ConnectView::ShowView(ConnectViewShowType showType) {
    // Must be set before SetupView, which picks the title, captions and bonus clouds by it.
    currentShowType = showType;
    SetupView();
    Open();
}

void ConnectView::SetupView() {
    const PlayerSavesData& saves = SavesController::playerSavesData;
    const auto showType = static_cast<size_t>(currentShowType);
    titleText.SetText(Translate(kTitles[showType]));
    for (const ProviderRow& row : kRows) {
        const std::string name = row.name;
        Find<Label>(name + "Text").SetText(Translate(row.captions[showType]));
        Find<Node>(name + "CoinCloud").SetActive(PromisesBonus(currentShowType, saves.*row.wasConnected));
        // A provider that is already connected disappears under every show type, not only when
        // adding a connection.
        Find<Node>(name + "Button").SetActive(row.isOffered && !(saves.*row.isConnected));
    }
    // All clouds are hidden, since the one left open may belong to the previous show type, which
    // the info button no longer reaches.
    for (CanvasGroup* cloud : informationClouds) HideInformationCloud(*cloud);
    // Comes after the loop, once it is settled which buttons are active.
    FitFrameTo(buttons, kRoomBelowTheTerms);
}

void ConnectView::OnInfoButtonClicked() {
    // Relies on the layout holding one cloud per show type, found in the order of the enum.
    ToggleInformationCloud(*informationClouds[static_cast<size_t>(currentShowType)]);
}

}  // namespace lumarix
