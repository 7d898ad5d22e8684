#pragma once

#include "play/offers/OfferPopup.h"

namespace lumarix {

/// Offers to skip the level: at a price, or for free when its questions are sounds.
class SkipView final : public OfferPopup {
public:
    SkipView();

    void ShowView(bool isAudio, Action onSkip = {});

private:
    void SetupView() override;

    void OnBuySkipForCoinsClicked();
    void OnSkipForAddsButtonClicked();
    void OnContinueButtonAudioSkipPopup();
    void OnClosePopupButtonClicked();
    void Skip();

    Node& paidSkipPopup = Find("paidSkipPopup");
    Node& audioSkipPopup = Find("audioSkipPopup");
    Label& labelName = Find("labelName");
    Label& skipPriceP = Find("skipPriceP");
    Label& adsButtonTextP = Find("adsButtonTextP");

    Action OnSkip;
};

}  // namespace lumarix
