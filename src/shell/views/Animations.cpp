/*
 * Builds the game's entrances and exits from a few shared steps. An opening takes over the
 * container, places its parts at their start, starts the tweens and lets taps in after a set time.
 * A closing blocks input first, moves the parts away and ends in a fade that releases the taps
 * beneath. The recipes return at once and the rest happens in callbacks, so the nodes passed in
 * must outlive the movement. An opening resets what the matching closing left behind, so the two
 * should be used as a pair.
 */
#include "shell/views/Animations.h"

namespace lumarix::Animations {
namespace {

// Side parts and frames travel this far from the centre, to -2048 or 2048.
constexpr double kOffScreen = 2048;
constexpr double kSpringSeconds = 0.5;
constexpr double kBlockSeconds = 0.2;
constexpr double kBlockDrop = 1000;
constexpr double kPulseSeconds = 0.45;
constexpr double kPulseScale = 0.9;

/// Stops whatever an earlier recipe left running, and swallows taps.
void TakeOver(CanvasGroup& container, double alpha) {
    container.StopTweens();
    container.SetAlpha(alpha);
    // Not interactable but still blocking, the container catches taps that would otherwise reach
    // what lies beneath. AcceptTapsAfter or FadeOut has to end this state later.
    container.interactable = false;
    container.blocksRaycasts = true;
}

void Place(Node& node, Vec2 position) {
    node.StopTweens();
    node.SetPosition(position);
}

// Runs on its own timer, not on the end of a tween, so a short duration lets taps in while parts
// still move.
void AcceptTapsAfter(CanvasGroup& container, double duration, Action onComplete) {
    container.After(duration, [&container, onComplete = std::move(onComplete)] {
        container.interactable = true;
        Invoke(onComplete);
    });
}

void FadeOut(CanvasGroup& container, double delay, bool keepActive, Action onComplete) {
    container.TweenAlpha(0, kViewSeconds).Eased(Ease::Linear).Delay(delay).Then([&container, keepActive, onComplete] {
        // The container keeps blocking until it is fully transparent. The callback comes last, so
        // a view it reopens is not switched off again by these lines.
        container.blocksRaycasts = false;
        if (!keepActive) container.SetActive(false);
        Invoke(onComplete);
    });
}

// Unlike TakeOver, leaves the alpha and the raycast blocking as they are; the FadeOut that follows
// in both callers deals with them.
void DropFrame(CanvasGroup& container, Node& frame, const Action& onAnimation, double delay) {
    container.StopTweens();
    container.interactable = false;
    Place(frame, {});
    Invoke(onAnimation);
    frame.TweenY(-kOffScreen, kViewSeconds).Eased(Ease::Linear).Delay(delay);
}

void CrossFade(Image& helper, const Sprite& sprite, Color from, double duration, Action adopt) {
    helper.SetSprite(sprite);
    helper.SetColor(from);
    helper.SetActive(true);
    helper.TweenAlpha(1, duration).Then([&helper, adopt = std::move(adopt)] {
        // The main image takes over the sprite while the helper still covers it, so the old sprite
        // does not flash up between the two.
        adopt();
        helper.SetActive(false);
    });
}

}  // namespace

void ShowViewAnimation(CanvasGroup& container, Action onAnimation, Action onComplete, double duration, double delay) {
    TakeOver(container, 0);
    Invoke(onAnimation);
    container.TweenAlpha(1, kViewSeconds).Eased(Ease::Linear).Delay(delay);
    // The delay is not added to the duration. With a delay of 0.2 and a duration of 0.4, taps are
    // accepted at 0.4 while the fade ends at 0.6.
    AcceptTapsAfter(container, duration, std::move(onComplete));
}

void CloseViewAnimation(CanvasGroup& container, Action onAnimation, Action onComplete, double delay) {
    // Starts from full alpha, even if the opening fade was cut off halfway.
    TakeOver(container, 1);
    Invoke(onAnimation);
    // Passing true keeps the container active: it ends up transparent and lets taps through.
    FadeOut(container, delay, true, std::move(onComplete));
}

void ShowViewAnimationSimple(CanvasGroup& container, Action onComplete) {
    TakeOver(container, 1);  // a fade still running from the last close would hide the view again
    // Undoes the input lock of TakeOver at once, since nothing moves here.
    container.interactable = true;
    Invoke(onComplete);
}

void ShowViewPopupAnimation(Node& leftPart, Node& rightPart, CanvasGroup& container, Node& frame, Action onAnimation,
                            Action onComplete, double duration) {
    // The matching close leaves the container inactive and the frame far below, hence this line
    // and the Place of the frame.
    container.SetActive(true);
    TakeOver(container, 1);
    Place(leftPart, {-kOffScreen, 0});
    Place(rightPart, {kOffScreen, 0});
    Place(frame, {});
    frame.SetScale(0);

    leftPart.TweenX(0, kViewSeconds).Eased(Ease::OutSine);
    rightPart.TweenX(0, kViewSeconds).Eased(Ease::OutSine);
    // OutBack overshoots full size a little before it settles at 1.
    frame.TweenScale(1, kViewSeconds).Eased(Ease::OutBack);
    Invoke(onAnimation);
    AcceptTapsAfter(container, duration, std::move(onComplete));
}

void CloseViewPopupAnimation(Node& leftPart, Node& rightPart, CanvasGroup& container, Node& frame, Action onAnimation,
                             Action onComplete, double delay) {
    // Both halves jump to the centre first, so a close during the opening still starts from the
    // closed-up picture.
    Place(leftPart, {});
    Place(rightPart, {});
    DropFrame(container, frame, onAnimation, delay);
    leftPart.TweenX(-kOffScreen, kViewSeconds).Eased(Ease::InSine).Delay(delay);
    rightPart.TweenX(kOffScreen, kViewSeconds).Eased(Ease::InSine).Delay(delay);
    FadeOut(container, delay, false, std::move(onComplete));
}

void ShowViewPopupAnimationWithBlur(CanvasGroup& container, Node& frame, Action onAnimation, Action onComplete,
                                    bool withScale, double duration) {
    container.SetActive(true);
    // With scaling the container is opaque at once and the frame grows; without it the frame keeps
    // its scale and the container fades in. Closing with scaling leaves the frame at 0, so opening
    // and closing need the same withScale, or the frame stays invisible.
    TakeOver(container, withScale ? 1 : 0);
    Place(frame, {});
    if (withScale) frame.SetScale(0);
    Invoke(onAnimation);

    if (withScale)
        frame.TweenScale(1, kSpringSeconds).Eased(Ease::OutBack);
    else
        container.TweenAlpha(1, kViewSeconds).Eased(Ease::Linear);
    AcceptTapsAfter(container, duration, std::move(onComplete));
}

void CloseViewPopupAnimationWithBlur(CanvasGroup& container, Node& frame, Action onAnimation, Action onComplete,
                                     bool withScale, bool keepActive, double delay) {
    DropFrame(container, frame, onAnimation, delay);
    // Shrinks the frame while DropFrame's fall is still running, with the same delay and length.
    if (withScale) frame.TweenScale(0, kViewSeconds).Eased(Ease::Linear).Delay(delay);
    FadeOut(container, delay, keepActive, std::move(onComplete));
}

void ShowBlockByScale(Node& block, double duration) {
    block.SetScale(0);
    block.TweenScale(1, duration).Eased(Ease::OutSine);
}

void HideBlockByScale(Node& block, Action onCompleteAction) {
    block.StopTweens();
    block.TweenScale(0, kBlockSeconds).Eased(Ease::InSine).Then(std::move(onCompleteAction));
}

void HideBlockByMove(Node& block, Action onCompleteAction) {
    block.StopTweens();
    // The target is relative to the current position: a block at 150 ends at -850, and hiding it
    // again from there would end at -1850. Whoever shows it again has to put it back.
    block.TweenY(block.Position().y - kBlockDrop, kBlockSeconds).Eased(Ease::InSine).Then(std::move(onCompleteAction));
}

void ShowCanvasGroupBlockByFade(CanvasGroup& block, Action onCompleteAction) {
    block.SetAlpha(0);
    block.TweenAlpha(1, kBlockSeconds).Eased(Ease::Linear).Then([&block, onCompleteAction] {
        // Taps are accepted only once the block is fully visible; the raycast blocking is left
        // alone.
        block.interactable = true;
        Invoke(onCompleteAction);
    });
}

void HideCanvasGroupBlockByFade(CanvasGroup& block, Action onCompleteAction) {
    block.interactable = false;
    block.SetAlpha(1);
    block.TweenAlpha(0, kBlockSeconds).Eased(Ease::Linear).Then(std::move(onCompleteAction));
}

void ShowTextByScale(Node& objRect, bool isLooped, Action onCompleteAction) {
    const auto scaleTo = [&objRect](double scale) {
        return objRect.TweenScale(scale, kPulseSeconds).Eased(Ease::Linear);
    };
    objRect.SetScale(0);
    objRect.StopTweens();
    // The callback runs after the first growth, at 0.45 seconds, not after the pulse. Without
    // looping, the text then shrinks to 0.9 and returns to 1, which ends at 1.35 seconds.
    scaleTo(1).Then([=] {
        Invoke(onCompleteAction);
        if (isLooped)
            scaleTo(kPulseScale).Yoyo();
        else
            scaleTo(kPulseScale).Then([scaleTo] { scaleTo(1); });
    });
}

void SmoothSpriteChangeAnim(Image& mainImage, Image& helperImage, const Sprite& spriteToChange, double duration) {
    if (helperImage.GetSprite() == spriteToChange) return;
    helperImage.CompleteTweens();
    // The helper fades in untinted, and the colour of the main image stays as it was.
    CrossFade(helperImage, spriteToChange, transparentColor, duration,
              [&mainImage, spriteToChange] { mainImage.SetSprite(spriteToChange); });
}

void SmoothSpriteWithColorChangeAnim(Image& mainImage, Image& helperImage, const Sprite& spriteToChange,
                                     Color colorToChange, double duration) {
    // Only what is shown counts, even while a fade runs: a caller who wants the last request to win ends that fade
    // first.
    if (mainImage.GetSprite() == spriteToChange) return;
    // Running changes are brought to their end before the helper is given its new sprite and
    // colour.
    mainImage.CompleteTweens();
    helperImage.CompleteTweens();
    // Starts in the target colour at zero alpha, so only the opacity changes on the way. Sprite
    // and colour are captured by value because the fade outlasts this call.
    CrossFade(helperImage, spriteToChange, colorToChange.WithAlpha(0), duration,
              [&mainImage, spriteToChange, colorToChange] {
                  mainImage.SetSprite(spriteToChange);
                  mainImage.SetColor(colorToChange);
              });
}

}  // namespace lumarix::Animations
