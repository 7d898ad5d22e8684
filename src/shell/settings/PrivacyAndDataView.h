#pragma once

#include "shell/views/Popup.h"

namespace lumarix {

/// The links to the terms and the privacy policy and, where the law asks for it, the choice of personalised ads.
class PrivacyAndDataView final : public SplitPopup {
public:
    PrivacyAndDataView();

    void ShowView();

private:
    void OnCloseButtonClicked() { CloseView(); }
    void OnTermOfUseButtonClicked();
    void OnPrivatePolicyButtonClicked();
    void OnOffPersonalizeAdsButtonClicked();

    Node& buttons = Find("buttons");
    Node& offPersonalizeAdsButton = Find("offPersonalizeAdsButton");
};

}  // namespace lumarix
