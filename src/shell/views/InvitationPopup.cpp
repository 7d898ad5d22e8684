/*
 * Slides a card up from below and back down, with its caption following the card's arrival.
 */
#include "shell/views/InvitationPopup.h"

#include "shell/sound/SoundManager.h"

namespace lumarix {
namespace {

constexpr double kHiddenY = -2500;
constexpr double kSlideSeconds = 1;
constexpr double kFadeSeconds = 0.25;

}  // namespace

void InvitationPopup::Invite(double cardY) {
    Open();
    PlaySound(&SoundManager::standardPopupSound);
    lateText.StopTweens();
    lateText.SetAlpha(0);
    mainPartTransform.StopTweens();
    mainPartTransform.SetY(kHiddenY);
    // Tied to the end of the slide, so a slide stopped by Withdraw should not reveal the caption.
    mainPartTransform.TweenY(cardY, kSlideSeconds).Then([this] { lateText.TweenAlpha(1, kFadeSeconds); });
}

Tween InvitationPopup::Withdraw() {
    container.interactable = false;
    lateText.StopTweens();
    lateText.TweenAlpha(0, kFadeSeconds);
    mainPartTransform.StopTweens();
    // Returned so that the caller can chain the closing to the card's departure.
    return mainPartTransform.TweenY(kHiddenY, kSlideSeconds);
}

}  // namespace lumarix
