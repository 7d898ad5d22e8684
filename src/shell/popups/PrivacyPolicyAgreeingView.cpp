/*
 * Shows the consent text with its links and records the version agreed to. The text is a
 * translated template whose placeholders are filled with links that have translated labels, so it
 * is rebuilt on each change of language. Tapping a link opens its address; agreeing is the one
 * action here that closes the popup.
 */
#include "shell/popups/PrivacyPolicyAgreeingView.h"

#include <fmt/core.h>

#include "core/flow/GameConfig.h"
#include "core/flow/SavesController.h"
#include "engine/Strings.h"
#include "platform/Device.h"
#include "services/cloud/FirebaseRemoteConfigPlugin.h"
#include "shell/localization/LocalizationController.h"
#include "shell/sound/SoundManager.h"

namespace lumarix {
namespace {

// The address goes into the link tag, from where OnLink receives it, and the label is what the
// player sees.
std::string Link(std::string_view address, LocalizationKeys label) {
    return fmt::format("<color=#90C1FA><u><link=\"{0}\">{1}</link></u></color>", address, Translate(label));
}

}  // namespace

PrivacyPolicyAgreeingView::PrivacyPolicyAgreeingView()
    : BlurPopup("PrivacyPolicyAgreeingView", Entrance::Fade, Layer::System) {
    HANDLE(OnAgreeButtonClicked);
    descriptionText.OnLink = [](const std::string& address) { Device::Instance->OpenUrl(address); };
}

void PrivacyPolicyAgreeingView::OnLocalizationChanged() {
    using enum LocalizationKeys;
    BlurPopup::OnLocalizationChanged();
    const Config& config = GameConfig::Instance->Config;
    std::string body = Translate(Description_PrivacyPolicyAgreeingView);
    body = Replace(body, "_xxxp_", Link(config.supportTermsOfUse, BottomTermsOfUseButton_Common));
    body = Replace(body, "_xxxt_", Link(config.supportPrivacyPolicy, BottomPrivatePolicyButton_Common));
    descriptionText.SetText(body);
}

void PrivacyPolicyAgreeingView::ShowView() {
    Open([] { PlaySound(&SoundManager::standardPopupSound); });
}

void PrivacyPolicyAgreeingView::OnAgreeButtonClicked() {
    // Stores the version that remote config gives at the moment of the click, not one remembered
    // from when the popup opened.
    SavesController::SavePrivacyPolicyAndTermsOfUseVersion(
        FirebaseRemoteConfigPlugin::Instance->GetPrivacyPolicyAndTermsOfUseVersion());
    CloseView();
}

}  // namespace lumarix
