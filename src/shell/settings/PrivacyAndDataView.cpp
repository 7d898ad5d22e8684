/*
 * Opens the two legal pages in the browser from addresses in the game's configuration, and hands
 * the ad choice to the consent flow of the ad plugin.
 */
#include "shell/settings/PrivacyAndDataView.h"

#include "core/flow/GameConfig.h"
#include "platform/Device.h"
#include "services/ads/ApplovinMAXPlugin.h"

namespace lumarix {

PrivacyAndDataView::PrivacyAndDataView() : SplitPopup("PrivacyAndDataView") {
    HANDLE(OnCloseButtonClicked);
    HANDLE(OnTermOfUseButtonClicked);
    HANDLE(OnPrivatePolicyButtonClicked);
    HANDLE(OnOffPersonalizeAdsButtonClicked);
}

void PrivacyAndDataView::ShowView() {
    // Decided anew at each opening, and before FitFrameTo, so that the frame is fitted to the
    // buttons that will really be shown.
    offPersonalizeAdsButton.SetActive(ApplovinMAXPlugin::Instance->IsGDPR());
    FitFrameTo(buttons);
    Open();
}

void PrivacyAndDataView::OnTermOfUseButtonClicked() {
    Device::Instance->OpenUrl(GameConfig::Instance->Config.supportTermsOfUse);
}

void PrivacyAndDataView::OnPrivatePolicyButtonClicked() {
    Device::Instance->OpenUrl(GameConfig::Instance->Config.supportPrivacyPolicy);
}

// The result of the flow is not read here; the popup stays as it is.
void PrivacyAndDataView::OnOffPersonalizeAdsButtonClicked() { ApplovinMAXPlugin::Instance->LoadAndShowCmpFlow(); }

}  // namespace lumarix
