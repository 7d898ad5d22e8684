/*
 * Offers a way past a question in two layouts, a paid one and one for sound questions. All routes
 * to a skip meet in Skip, while closing or continuing just resumes the question's sound. The sound
 * is paused as part of opening, so each way out has to go through OnClosePopupButtonClicked.
 */
#include "play/offers/SkipView.h"

#include "core/flow/GameConfig.h"
#include "core/flow/GameManager.h"
#include "play/screen/GameView.h"
#include "shell/localization/LocalizationController.h"
#include "shell/sound/SoundManager.h"
#include "shell/views/ViewsManager.h"

namespace lumarix {

using enum LocalizationKeys;

SkipView::SkipView() : OfferPopup("SkipView", "skipForAdds", RewardType::level_skip) {
    HANDLE(OnBuySkipForCoinsClicked);
    HANDLE(OnSkipForAddsButtonClicked);
    HANDLE(OnContinueButtonAudioSkipPopup);
    HANDLE(OnClosePopupButtonClicked);
    Handle("OnSkipForFree", [this] { Skip(); });
    Handle("OnBuyCoinsButtonClicked", [] { OpenShop(); });
}

void SkipView::SetupView() {
    skipPriceP.SetNumber(GameConfig::Instance->Config.pricePerSkip);
    adsButtonTextP.SetText(JoinWords({Translate(FreeText_Common), Translate(SkipText_Common)}));
}

void SkipView::ShowView(bool isAudio, Action onSkip) {
    // Replaces the action of the previous opening, so a caller that passes none cannot trigger an
    // old one.
    OnSkip = std::move(onSkip);
    labelName.SetText(Translate(isAudio ? Title_SkipView : SkipText_Common));
    // Exactly one of the two layouts is visible at a time.
    audioSkipPopup.SetActive(isAudio);
    paidSkipPopup.SetActive(!isAudio);
    OpenOffer([] { SoundManager::Instance->PauseQuestionSound(true); });
}

void SkipView::OnBuySkipForCoinsClicked() {
    if (TryToPay(GameConfig::Instance->Config.pricePerSkip)) Skip();
}

void SkipView::OnSkipForAddsButtonClicked() {
    PlayAd([this] { Skip(); });
}

void SkipView::OnContinueButtonAudioSkipPopup() {
    // Clears the game's askToSkipAudio flag; plain closing leaves it alone.
    GameManager::Instance->askToSkipAudio = false;
    OnClosePopupButtonClicked();
}

void SkipView::OnClosePopupButtonClicked() {
    CloseView();
    SoundManager::Instance->PauseQuestionSound(false);
}

void SkipView::Skip() {
    Views().gameView->OnSkipQuestion();  // first, so that the skipped question is not heard once more
    OnClosePopupButtonClicked();
    // The caller's action comes last, when this popup has already been told to close.
    Invoke(OnSkip);
}

}  // namespace lumarix
