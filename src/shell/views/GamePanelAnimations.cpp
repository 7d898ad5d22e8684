/*
 * Moves the blocks of the level screen between a resting and an away state, both kept in tables
 * that showing and hiding share. The question and the rings change scale, while the buttons slide
 * along routes. Each function starts all tweens at once, spaced by delays, and reports the end
 * through a timer of its own, so a changed delay or length must be matched in kWholeSeconds.
 */
#include "shell/views/GamePanelAnimations.h"

#include <array>

#include "engine/scene/Component.h"
#include "engine/scene/Node.h"

namespace lumarix::Animations {
namespace {

/// The rings come from in front of the screen, and leave the same way.
constexpr double kRingsAwayScale = 6;
// Buttons move from 0.3 to 0.5 seconds in both directions.
constexpr double kButtonsDelay = 0.3;
constexpr double kButtonsSeconds = 0.2;

// Both positions are absolute, so a block moved in the layout needs its home changed here too.
struct Route {
    Node& block;
    Vec2 away;
    Vec2 home;
};

std::array<Route, 6> ButtonRoutes(const GamePanel& panel) {
    return {{
        {panel.backButtonRect, {-160, 160}, {90, -100}},
        {panel.healthBlockRect, {180, 180}, {-80, -105}},
        {panel.skipButtonRect, {-830, 380}, {400, 380}},
        {panel.issueButtonRect, {-120, 120}, {220, 140}},
        {panel.hintButtonRect, {280, 320}, {-60, 320}},
        {panel.answerButtonRect, {0, -102}, {0, 398}},
    }};
}

// The question shrinks to nothing, while the rings grow to six times their size as they leave.
std::array<std::pair<Node*, double>, 3> AwayScales(const GamePanel& panel) {
    return {{{&panel.questionBlockRect, 0},
             {&panel.innerCarouselRect, kRingsAwayScale},
             {&panel.outerCarouselRect, kRingsAwayScale}}};
}

}  // namespace

// Stores references only, so the panel must not be used after the view's nodes are gone.
GamePanel::GamePanel(const Component& view)
    : questionBlockRect(view.Find("questionBlockRect")),
      innerCarouselRect(view.Find("innerCarouselRect")),
      outerCarouselRect(view.Find("outerCarouselRect")),
      stickImage(view.Find("stickImage")),
      backButtonRect(view.Find("backButtonRect")),
      healthBlockRect(view.Find("healthBlockRect")),
      skipButtonRect(view.Find("skipButtonRect")),
      issueButtonRect(view.Find("issueButtonRect")),
      hintButtonRect(view.Find("hintButtonRect")),
      answerButtonRect(view.Find("answerButtonRect")) {}

void ShowGamePanelAnimation(const GamePanel& panel, Action onStartAction, Action onCompleteAction) {
    constexpr double kScaleSeconds = 0.4;
    constexpr double kWholeSeconds = 0.9;
    Invoke(onStartAction);

    for (const auto& [block, awayScale] : AwayScales(panel)) {
        block->SetScale(awayScale);
        block->TweenScale(1, kScaleSeconds).Eased(Ease::Linear);
    }
    // All six routes share one delay and length, so the last tween stands for all of them, and the
    // stick appears at 0.5 seconds.
    Tween lastArrival;
    for (const Route& route : ButtonRoutes(panel)) {
        route.block.SetPosition(route.away);
        lastArrival = route.block.TweenPosition(route.home, kButtonsSeconds).Eased(Ease::OutSine).Delay(kButtonsDelay);
    }
    panel.stickImage.SetActive(false);
    // Captures the node and not the panel, which may be gone by the time the buttons arrive.
    lastArrival.Then([&stick = panel.stickImage] { stick.SetActive(true); });
    panel.questionBlockRect.After(kWholeSeconds, [onCompleteAction] { Invoke(onCompleteAction); });
}

void HideGamePanelAnimation(const GamePanel& panel, Action onStartAction, Action onCompleteAction) {
    constexpr double kScaleDelay = 0.4;
    constexpr double kScaleSeconds = 0.3;
    constexpr double kWholeSeconds = 0.7;
    Invoke(onStartAction);

    panel.stickImage.SetActive(false);
    for (const auto& [block, awayScale] : AwayScales(panel)) {
        // Scales start from 1 even if the entrance was cut short, while the buttons leave from
        // wherever they are.
        block->SetScale(1);
        block->TweenScale(awayScale, kScaleSeconds).Eased(Ease::InSine).Delay(kScaleDelay);
    }
    for (const Route& route : ButtonRoutes(panel))
        route.block.TweenPosition(route.away, kButtonsSeconds).Eased(Ease::InSine).Delay(kButtonsDelay);
    // The scaling waits 0.4 seconds and takes 0.3, so the callback falls at its end, 0.7.
    panel.questionBlockRect.After(kWholeSeconds, [onCompleteAction] { Invoke(onCompleteAction); });
}

}  // namespace lumarix::Animations
