/*
 * Sells an extra life against a clock. ShowView starts a countdown coroutine, and each purchase
 * path pauses it while another screen is in front, then resumes it if nothing was gained. The
 * offer ends either in GrantLife, which returns to the level, or in OnCloseButtonClicked, which
 * the countdown also calls when time runs out.
 */
#include "play/offers/HeartView.h"

#include "core/flow/GameConfig.h"
#include "play/screen/GameView.h"
#include "shell/localization/LocalizationController.h"
#include "shell/views/ViewsManager.h"

namespace lumarix {

using enum LocalizationKeys;

HeartView::HeartView() : OfferPopup("HeartView", "lifeForAdsButton", RewardType::extra_life) {
    HANDLE(OnBuyLifeClicked);
    HANDLE(OnBuyLifePerAdClicked);
    HANDLE(OnBuyCoinsClicked);
    HANDLE(OnCloseButtonClicked);
}

void HeartView::Construct() {
    OfferPopup::Construct();
    KillCountDown();  // left over from before a restart, it would end some later level
}

void HeartView::SetupView() {
    buyLifePerCoinsButtonText.SetNumber(GameConfig::Instance->Config.pricePer1Heart);
    popupDescription.SetText("+1 " + Translate(MainDescription_HeartView));
    heartForAdsButtonText.SetText(JoinWords({Translate(FreeText_Common), Translate(LifeText_Common)}));
}

void HeartView::ShowView() {
    OpenOffer([this] { handleCountDown.Start(CountDownRoutine()); });
}

Routine HeartView::CountDownRoutine() {
    const double timerLength = GameConfig::Instance->Config.timerLength;
    // A granted life leaves the pause flag set, so each new countdown has to clear it first.
    ResumeCountDown();
    for (double timeLerped = timerLength; timeLerped >= 0;) {
        timeLerped -= Clock::UnscaledDeltaTime();
        // The last step can fall below zero: 0.01 s left less a 0.02 s frame gives -0.01, drawn as
        // an empty ring. The number drops its fraction, so 4.3 s reads as 4.
        timerImage.SetFillAmount(timeLerped > 0 ? timeLerped / timerLength : 0);
        timerText.SetNumber(static_cast<int>(timeLerped));
        co_await NextFrame();
        // No time is subtracted while the routine waits here, so a pause costs the player nothing.
        co_await Until([this] { return !isCountDownPaused; });
    }
    OnCloseButtonClicked();
}

void HeartView::OnBuyLifeClicked() {
    PauseCountDown();
    // The callback resumes the clock once the coins screen closes. After a successful payment
    // GrantLife kills the countdown instead.
    if (TryToPay(GameConfig::Instance->Config.pricePer1Heart, [this] { ResumeCountDown(); })) GrantLife();
}

void HeartView::OnBuyLifePerAdClicked() {
    PauseCountDown();
    PlayAd([this] { GrantLife(); }, [this] { ResumeCountDown(); });
}

void HeartView::OnBuyCoinsClicked() {
    PauseCountDown();
    OpenShop([this] { ResumeCountDown(); });
}

void HeartView::OnCloseButtonClicked() {
    KillCountDown();
    CloseView([] { Views().gameView->FinishQuestion(); });
}

void HeartView::GrantLife() {
    Views().gameView->AddHeart(GameConfig::Instance->Config.heartsPerAdOrCoins);
    // The countdown must die with the offer, or it would run out later and finish the question
    // despite the new life.
    KillCountDown();
    CloseView();
}

}  // namespace lumarix
