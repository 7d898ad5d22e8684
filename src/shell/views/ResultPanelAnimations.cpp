/*
 * Plays the entrance and the exit of a level's result panel. The entrance starts the likes block
 * (on a win), the button, the card and a star routine side by side; the star routine then runs its
 * steps one after the other and calls the completion action last. On a win the earned stars light
 * up, their slots pulse, and copies of the stars fly to the counter one at a time; on a loss the
 * card shakes while the slots pulse. The steps share the panel by reference, while the haul is
 * copied into them, since the routines go on after the call that started them.
 */
#include "shell/views/ResultPanelAnimations.h"

#include <algorithm>

#include <fmt/core.h>

#include "shell/views/Animations.h"

namespace lumarix {

ResultPanel::ResultPanel(const Component& view)
    : buttonHolder(view.Find("buttonHolder")),
      mainBlock(view.Find("mainBlock")),
      starsBlock(view.Find("starsBlock")),
      starFills(view.FindAll("starFill")),
      starFillsForCollectAnimation(view.FindAll("starFillForCollectAnimation")),
      starLineMasks(view.FindAll("starLineMask")),
      starLines(view.FindAll("starLine")),
      fillImage(view.Find("fillImage")),
      progressAmountImage(view.Find("progressAmountImage")),
      progressAmount(view.Find("progressAmount")),
      earnedAmount(view.Find("earnedAmount")),
      getLikeBlockTitle(view.Find("getLikeBlockTitle")),
      getLikeBlockDislikeButton(view.Find("getLikeBlockDislikeButton")),
      getLikeBlockLikeButton(view.Find("getLikeBlockLikeButton")),
      thanksBlock(view.Find("thanksBlock")) {
    // The three lists are matched by index and the first sets the count, so the layout needs at
    // least as many starImage and starImage_fill items as starBG items.
    const std::vector<Node*> places = view.FindAll("starBG");
    const std::vector<Image*> rims = view.FindAll<Image>("starImage");
    const std::vector<Image*> hollows = view.FindAll<Image>("starImage_fill");
    for (size_t star = 0; star < places.size(); ++star) starBGs.push_back({*places[star], *rims[star], *hollows[star]});
}

namespace Animations {
namespace {

constexpr int kAllStars = 3;
constexpr double kBeat = 0.3;
constexpr double kStarStagger = 0.15;
constexpr double kPopSeconds = 0.45;
constexpr double kHideSeconds = 0.2;
constexpr double kLikeButtonScale = 0.8;

void ShowContinueButton(Node& buttonHolder) {
    constexpr double kRestY = -2250;
    constexpr double kRise = 750;
    // Tweens still running on the holder would fight with the scale and place set below.
    buttonHolder.StopTweens();
    buttonHolder.SetScale(1);
    // Starts at -3000 and rises by 750 to -2250; OutBack carries it a little past that before it
    // settles.
    buttonHolder.SetPosition({0, kRestY - kRise});
    buttonHolder.TweenY(kRestY, 0.8).Eased(Ease::OutBack);
}

Routine SpinInLikeButton(Node& button) {
    button.SetScale(0);
    button.SetAngle(0);
    button.TweenScale(kLikeButtonScale, 0.8).Eased(Ease::OutSine);
    // A full turn and 30 degrees more, after which the button swings over to 15 and back to 0. The
    // scale tween takes the same 0.8 seconds, so waiting for the turn covers both.
    co_await button.TweenAngle(-390, 0.8).Eased(Ease::Linear);
    button.SetAngle(-30);  // the same place, but from here the way on is the short one
    co_await button.TweenAngle(15, 0.6).Eased(Ease::Linear);
    button.TweenAngle(0, 0.6).Eased(Ease::Linear);
}

void ShowLikesBlock(const ResultPanel& panel) {
    constexpr double kDrop = 50;
    constexpr double kDelay = 0.5;
    Label& title = panel.getLikeBlockTitle;
    // The rest place is read from where the title stands now. Read in the middle of an earlier
    // move, it would shift by up to kDrop with each show.
    title.CompleteTweens();
    const double restY = title.Position().y;
    title.SetY(restY + kDrop);
    title.SetColor(transparentColor);
    title.TweenY(restY, kBeat).Eased(Ease::InSine).Delay(kDelay);
    title.TweenAlpha(1, kBeat).Eased(Ease::InSine).Delay(kDelay);
    for (Node* button : {&panel.getLikeBlockDislikeButton, &panel.getLikeBlockLikeButton})
        button->Run(SpinInLikeButton(*button));
}

void HideLikesBlock(const ResultPanel& panel) {
    panel.getLikeBlockTitle.SetColor(kWhite);
    panel.getLikeBlockTitle.TweenAlpha(0, kHideSeconds).Eased(Ease::InSine);
    for (Node* button : {&panel.getLikeBlockDislikeButton, &panel.getLikeBlockLikeButton}) {
        button->SetScale(kLikeButtonScale);
        button->TweenScale(0, kHideSeconds).Eased(Ease::InSine);
    }
    if (panel.thanksBlock.Alpha() > 0) HideCanvasGroupBlockByFade(panel.thanksBlock);
}

// Lets the stars rise from behind the card and come down in front of it. The sibling index changes
// at the peak, between the two moves; the first lines put the block back behind the card, where an
// earlier show has not left it.
Routine LeapOverCard(Node& starsBlock) {
    constexpr int kBehindCard = 1;
    constexpr int kBeforeCard = 4;
    constexpr double kRestY = -340;
    constexpr double kPeakY = -220;
    starsBlock.SetSiblingIndex(kBehindCard);
    starsBlock.SetY(kRestY);
    co_await starsBlock.TweenY(kPeakY, kBeat).Eased(Ease::InSine);
    starsBlock.SetSiblingIndex(kBeforeCard);
    co_await starsBlock.TweenY(kRestY, kBeat).Eased(Ease::InSine);
}

// Slot 2 waits 0.3 seconds, grows until 0.6 and shrinks until 0.9. The last slot's shrink ends
// after all the others, so waiting for that one tween is enough.
Routine PulseSlots(const ResultPanel& panel, int count) {
    Tween last;
    for (int star = 0; star < count; ++star) {
        Node& slot = panel.starBGs[star].slot;
        slot.TweenScale(1.1, kBeat).Eased(Ease::InSine).Delay(star * kStarStagger);
        last = slot.TweenScale(1, kBeat).Eased(Ease::OutSine).Delay(star * kStarStagger + kBeat);
    }
    co_await last;
}

void LightStars(const ResultPanel& panel, int count) {
    for (int star = 0; star < count; ++star) {
        Node* const copy = panel.starFillsForCollectAnimation[star];
        const Tween lighting = panel.starFills[star]->TweenScale(1, kBeat);
        lighting.Eased(Ease::InOutSine).Delay(star * kStarStagger).Then([copy] { copy->SetScale(1); });
    }
}

Routine ShowStarLineEffect(const ResultPanel& panel) {
    for (Node* line : panel.starLines) {
        line->SetAlpha(1);
        line->SetScale(1);
        line->TweenScale(2, 0.25).Eased(Ease::Linear);
    }
    Tween last;
    for (Node* mask : panel.starLineMasks) {
        mask->SetAlpha(1);
        mask->SetSize({600, 600});
        last = mask->TweenSize({1100, 1100}, 0.6).Eased(Ease::InSine);
    }
    co_await last;
}

// Takes two pops of 0.45 seconds and leaves the text at scale 0, ready for the next value.
Routine ShowAndHideText(Label& text, int value) {
    text.SetText(fmt::format("+{0}", value));
    text.StopTweens();
    text.SetScale(0);
    co_await text.TweenScale(1, kPopSeconds).Eased(Ease::OutCubic);
    co_await text.TweenScale(0, kPopSeconds).Eased(Ease::InCubic);
}

Routine FillBarForGift(const ResultPanel& panel, StarHaul haul) {
    for (int star = 1; star <= haul.earned; ++star) {
        // The bar stops at full: with 13 before, a capacity of 15 and 3 earned it goes to 14/15,
        // 15/15 and stays there. The minimum is kept as a double, so the division below is not a
        // whole-number one; capacity must not be 0.
        const double inBox = std::min(haul.before + star, haul.capacity);
        panel.fillImage.TweenFill(inBox / haul.capacity, kPopSeconds).Eased(Ease::OutCubic);
        co_await ShowAndHideText(panel.earnedAmount, star);
    }
}

Tween FlyToCounter(Node& copy, const Node& counter, bool isPerfect) {
    constexpr double kLandingAngle = 7;
    constexpr Vec2 kLandingSize{90, 90};
    // The tween sets the local angle, so on a perfect result the parent's own turn is taken off:
    // under a parent turned by 20 degrees the copy goes to -13 and is seen at 7.
    copy.TweenAngle(kLandingAngle - (isPerfect ? copy.Parent()->WorldAngle() : 0), kBeat).Eased(Ease::Linear);
    copy.TweenSize(kLandingSize, kBeat).Eased(isPerfect ? Ease::InSine : Ease::Linear);
    // The target is read once, at the start of the flight, so the counter has to stay in place for
    // that time. The three tweens last equally long, and this one stands for all of them.
    return copy.TweenWorldPosition(counter.WorldPosition(), kBeat).Eased(isPerfect ? Ease::InSine : Ease::OutSine);
}

Routine CollectStarsAnimation(const ResultPanel& panel, StarHaul haul) {
    for (int star = 0; star < haul.earned; ++star) {
        Node& copy = *panel.starFillsForCollectAnimation[star];
        // The next star leaves, and the counter changes, only after this one has landed.
        co_await FlyToCounter(copy, panel.progressAmountImage, haul.earned == kAllStars);
        copy.SetActive(false);
        panel.progressAmount.SetText(fmt::format("{0}/{1}", haul.before + star + 1, haul.capacity));
    }
}

Routine ShowStarsBlock(const ResultPanel& panel, bool isWin, StarHaul haul, Action onCompleteAction) {
    co_await LeapOverCard(panel.starsBlock);
    if (isWin) {
        // Runs beside the steps below and is not awaited. For three stars it needs about 2.7
        // seconds and they need 0.9 + 0.6 + 0.9 = 2.4, so the completion action can come before
        // the last number has shrunk away.
        panel.fillImage.Run(FillBarForGift(panel, haul));
        LightStars(panel, haul.earned);
        co_await PulseSlots(panel, haul.earned);
        if (haul.earned == kAllStars) co_await ShowStarLineEffect(panel);
        co_await CollectStarsAnimation(panel, haul);
    } else {
        panel.mainBlock.Shake(0.6, 20, 20, 90).Eased(Ease::OutSine);
        co_await PulseSlots(panel, kAllStars);
    }
    Invoke(onCompleteAction);
}

}  // namespace

void ShowLevelResultPanelAnimation(const ResultPanel& panel, bool isWin, StarHaul haul, Action onCompleteAction) {
    // The star lists hold three items and are indexed up to this count, so it must be limited
    // before any routine starts.
    haul.earned = std::clamp(haul.earned, 0, kAllStars);
    if (isWin) ShowLikesBlock(panel);
    ShowContinueButton(panel.buttonHolder);
    ShowBlockByScale(panel.mainBlock, kBeat);
    panel.starsBlock.Run(ShowStarsBlock(panel, isWin, haul, std::move(onCompleteAction)));
}

void HideLevelResultPanelAnimation(const ResultPanel& panel, Action onCompleteAction) {
    HideLikesBlock(panel);
    HideBlockByScale(panel.buttonHolder);
    // The completion action hangs on the card alone; the likes block and the button are not waited
    // for.
    HideBlockByScale(panel.mainBlock, std::move(onCompleteAction));
}

}  // namespace Animations

}  // namespace lumarix
