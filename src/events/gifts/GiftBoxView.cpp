/*
 * Runs the gift popup from its opening to the payment. ShowView resets the labels and buttons and
 * stores the gift, then hands OpeningRoutine to the `show` handle, which freezes the box open and
 * brings in the buttons. A reward from the advertisement sets isDoubleRewards and replaces the
 * running show with DoubleRewards, which only changes what is seen. Coins and hints are added to
 * the save in OnClickTakeButton alone, so nothing is paid until the player takes the gift.
 * CloseView kills `show` before it starts the box's closing part.
 */
#include "events/gifts/GiftBoxView.h"

#include <cmath>

#include "core/flow/GameConfig.h"
#include "core/flow/SavesController.h"
#include "engine/Log.h"
#include "play/screen/GameView.h"
#include "services/ads/AdsLoadingView.h"
#include "shell/sound/SoundManager.h"
#include "shell/views/Animations.h"
#include "shell/views/ViewsManager.h"

namespace lumarix {
namespace {

// Moments of the box's "Start" clip, which opens the box, rests, and then puts it away.
constexpr double kPrizesOut = 2.8;
constexpr double kAtRest = 3.2;
constexpr double kTakesTaps = 3.6;
constexpr double kClosingPart = 4.2;

constexpr double kFlightSeconds = 0.4;
constexpr double kFadeSeconds = 0.4;
constexpr double kCountSeconds = 0.75;
constexpr double kCoinsLagSeconds = 1;

constexpr double kButtonY = -2650;
constexpr double kSecondButtonY = -2440;
constexpr double kDoubleButtonY = -2385;

/// Where a result screen shows its small gift.
struct GiftIcon {
    LevelType levelType;
    Vec2 position;
    double angle;
    Vec2 scale;
};
constexpr GiftIcon kGiftIcons[] = {{LevelType::Type1, {395, 125}, -16, {0.25, 0.26}},
                                   {LevelType::Type2, {452, -322}, -14, {0.168, 0.176}}};

// Running tweens go first, since one left from an earlier showing would overwrite the zero scale
// on its next step.
void Shrink(Node& node) {
    node.StopTweens();
    node.SetScale(0);
}

void PlaceButton(Node& button, double y, bool isShown) {
    Shrink(button);
    button.SetY(y);
    button.SetActive(isShown);
}

void ShowAmount(Label& text, long amount) { text.SetText(fmt::format("+{0}", amount)); }

// The label counts from the single to the double amount as t goes from 0 to 1: for 50 it reads
// +50, then +75 halfway, then +100. It changes the text and nothing that is paid.
Tween CountToDouble(Label& text, int amount) {
    return text.Animate(kCountSeconds, [&text, amount](double t) { ShowAmount(text, std::lround(amount * (1 + t))); });
}

}  // namespace

GiftBoxView::GiftBoxView() : BlurPopup("GiftBoxView", Entrance::Scale) {
    showDuration = kTakesTaps;
    closeDelay = kFadeSeconds;
    HANDLE(OnClickTakeButton);
    HANDLE(OnClickTakeDoubleButton);
}

void GiftBoxView::Construct() {
    show.Kill();
    BlurPopup::Construct();
}

void GiftBoxView::ShowView(const GiftBox& giftBox, Action onCloseAction) {
    OnCloseAction = std::move(onCloseAction);
    currentGiftBox = giftBox;
    isDoubleRewards = false;
    ShowAmount(hintsCountText, giftBox.CountOfHints);
    ShowAmount(coinsCountText, giftBox.CountOfCoins);
    for (Node* node : std::initializer_list<Node*>{&hintsCountText, &coinsCountText, &shine}) Shrink(*node);
    // The title waits at its full size for the box to have opened.
    popupTitle.StopTweens();
    popupTitle.SetScale(1);
    popupTitle.SetActive(false);
    PlaceButton(buttonRect, kButtonY, true);
    PlaceButton(secondButtonRect, kSecondButtonY, false);
    PlaceButton(doubleButtonRect, kDoubleButtonY, !GameConfig::Instance->IsNoAnyAdsForUsersWhoMadeAnyPurchase());
    Open([this] { show.Start(OpeningRoutine()); });
}

// Puts the box on the small icon of the current level type and tweens it to the origin, upright
// and at full size. For a level type with no entry in kGiftIcons the tweens start from wherever
// the box stands.
void GiftBoxView::FlyInFromResultScreen() {
    for (const GiftIcon& icon : kGiftIcons) {
        if (icon.levelType != Views().gameView->currentLevelType) continue;
        boxAnimation.SetPosition(icon.position);
        boxAnimation.SetAngle(icon.angle);
        boxAnimation.SetScale(icon.scale);
    }
    boxAnimation.TweenPosition({}, kFlightSeconds).Eased(Ease::InSine);
    boxAnimation.TweenAngle(0, kFlightSeconds).Eased(Ease::InSine);
    boxAnimation.TweenScale(1, kFlightSeconds).Eased(Ease::InSine);
}

Routine GiftBoxView::OpeningRoutine() {
    sky.SetAlpha(0);
    sky.TweenAlpha(1, kFadeSeconds);
    FlyInFromResultScreen();
    SoundManager::Instance->PlayGiftBoxSound();
    boxAnimation.Play("Start");
    boxAnimation.QueueLoop("Loop");

    co_await Seconds(kPrizesOut);
    Animations::ShowTextByScale(hintsCountText, false);
    Animations::ShowTextByScale(coinsCountText, false);
    popupTitle.SetActive(true);
    Animations::ShowBlockByScale(shine, kFadeSeconds);

    co_await Seconds(kAtRest - kPrizesOut);
    // The box holds its open pose until the player takes the gift: the clip's closing part is for then.
    boxAnimation.Current()->timeScale = 0;
    Animations::ShowTextByScale(buttonRect, false);
    // This button is still inactive here but is scaled up with the others: EndDoublingOffer only
    // switches activity, so a button left at scale 0 would stay unseen.
    Animations::ShowTextByScale(secondButtonRect, true);
    Animations::ShowTextByScale(doubleButtonRect, true);
}

void GiftBoxView::OnClickTakeButton() {
    // A gift of 3 hints and 50 coins pays 6 and 100 once isDoubleRewards is set.
    const int factor = isDoubleRewards ? 2 : 1;
    const int hints = currentGiftBox.CountOfHints * factor;
    const int coins = currentGiftBox.CountOfCoins * factor;
    CloseView(OnCloseAction);
    Log::Info("Gift taken Hints:{0} Coins:{1}", hints, coins);
    SavesController::AddCoins(coins);
    SavesController::AddHints(hints);
}

void GiftBoxView::OnClickTakeDoubleButton() {
    const auto onReward = [this] {
        isDoubleRewards = true;  // at once, for a player who takes the gift before the show is over
        EndDoublingOffer();
        show.Start(DoubleRewards());
    };
    // Both callbacks end the offer; only onReward sets the flag, so the other one leaves the
    // single amounts to be taken.
    Views().adsLoadingView->ShowView(false, RewardType::reward_x2, onReward, [this] { EndDoublingOffer(); });
}

void GiftBoxView::EndDoublingOffer() {
    doubleButtonRect.SetActive(false);
    buttonRect.SetActive(false);
    secondButtonRect.SetActive(true);
}

Routine GiftBoxView::DoubleRewards() {
    x2Animation.Play("animation");
    SoundManager::Instance->PlayGiftBoxX2Sound();
    co_await Seconds(x2Animation.LengthOf("animation"));
    boxAnimation.Play("X2");
    boxAnimation.QueueLoop("Loop");
    CountToDouble(hintsCountText, currentGiftBox.CountOfHints);
    CountToDouble(coinsCountText, currentGiftBox.CountOfCoins).Delay(kCoinsLagSeconds);
}

// Sends the box into the last part of "Start", from 4.2 seconds on. The time scale goes back to 1
// because OpeningRoutine has set it to 0, and the clip would otherwise stand still.
void GiftBoxView::PutBoxAway() {
    // After a doubling the track plays another clip, and the closing part is the opening clip's.
    Rig::Track* track = boxAnimation.Current();
    if (!track || track->clip != "Start") {
        boxAnimation.Play("Start");
        track = boxAnimation.Current();
    }
    track->time = kClosingPart;
    track->timeScale = 1;
}

void GiftBoxView::CloseView(Action onComplete) {
    const auto putAway = [this] {
        // The routine must stop first: one still waiting could freeze the clip again or scale up
        // labels that are being hidden.
        show.Kill();
        x2Animation.ClearTracks();
        PutBoxAway();
        Animations::HideBlockByScale(shine);
        Animations::HideBlockByScale(hintsCountText);
        Animations::HideBlockByScale(coinsCountText, [this] {
            for (Node* button : {&buttonRect, &secondButtonRect, &doubleButtonRect})
                Animations::HideBlockByMove(*button);
            Animations::HideBlockByScale(popupTitle);
        });
        SoundManager::Instance->StopGiftBoxSound();
    };
    Close(putAway, std::move(onComplete));
}

}  // namespace lumarix
