#pragma once

#include "play/offers/OfferPopup.h"

namespace lumarix {

/// Offers one more life for a few seconds after the last one is lost. Refused, it ends the level.
class HeartView final : public OfferPopup {
public:
    HeartView();

    void Construct() override;
    void ShowView();

private:
    void SetupView() override;

    void OnBuyLifeClicked();
    void OnBuyLifePerAdClicked();
    void OnBuyCoinsClicked();
    void OnCloseButtonClicked();
    void GrantLife();

    Routine CountDownRoutine();
    void PauseCountDown() { isCountDownPaused = true; }
    void ResumeCountDown() { isCountDownPaused = false; }
    void KillCountDown() { handleCountDown.Kill(); }

    Image& timerImage = Find("timerImage");
    Label& timerText = Find("timerText");
    Label& buyLifePerCoinsButtonText = Find("buyLifePerCoinsButtonText");
    Label& popupDescription = Find("popupDescription");
    Label& heartForAdsButtonText = Find("heartForAdsButtonText");

    RoutineHandle handleCountDown;
    bool isCountDownPaused = false;
};

}  // namespace lumarix
