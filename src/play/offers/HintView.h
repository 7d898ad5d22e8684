#pragma once

#include "play/offers/OfferPopup.h"

namespace lumarix {

/// Offers hints to a player who has none left.
class HintView final : public OfferPopup {
public:
    HintView();

    void ShowView() { OpenOffer(); }

private:
    void SetupView() override;

    void OnBuyHintsForCoinsClicked();
    void OnGetHintsForAddsButtonClicked();
    void GrantHints(int amount);

    Label& hintsAmount = Find("hintsAmount");
    Label& hintsPrice = Find("hintsPrice");
    Label& adsButtonText = Find("adsButtonText");
};

}  // namespace lumarix
