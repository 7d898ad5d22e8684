#pragma once

#include "engine/scene/CanvasGroup.h"
#include "engine/scene/Image.h"

/// The few movements with which everything in the game appears and disappears. A recipe sets its start state at once,
/// runs `onAnimation` as it starts and `onComplete` when it ends; either may be empty.
namespace lumarix::Animations {

inline constexpr double kViewSeconds = 0.4;
inline constexpr Color transparentColor = kWhite.WithAlpha(0);

// Full screens. `duration` is the time until the view takes taps.
void ShowViewAnimation(CanvasGroup& container, Action onAnimation, Action onComplete, double duration, double delay);
void CloseViewAnimation(CanvasGroup& container, Action onAnimation, Action onComplete, double delay);
void ShowViewAnimationSimple(CanvasGroup& container, Action onComplete = {});

// Popups.
void ShowViewPopupAnimation(Node& leftPart, Node& rightPart, CanvasGroup& container, Node& frame, Action onAnimation,
                            Action onComplete, double duration);
void CloseViewPopupAnimation(Node& leftPart, Node& rightPart, CanvasGroup& container, Node& frame, Action onAnimation,
                             Action onComplete, double delay);
void ShowViewPopupAnimationWithBlur(CanvasGroup& container, Node& frame, Action onAnimation, Action onComplete,
                                    bool withScale, double duration);
void CloseViewPopupAnimationWithBlur(CanvasGroup& container, Node& frame, Action onAnimation, Action onComplete,
                                     bool withScale, bool keepActive, double delay);

// Blocks inside a view.
void ShowBlockByScale(Node& block, double duration);
void HideBlockByScale(Node& block, Action onCompleteAction = {});
void HideBlockByMove(Node& block, Action onCompleteAction = {});
void ShowCanvasGroupBlockByFade(CanvasGroup& block, Action onCompleteAction = {});
void HideCanvasGroupBlockByFade(CanvasGroup& block, Action onCompleteAction = {});
void ShowTextByScale(Node& objRect, bool isLooped, Action onCompleteAction = {});

// Cross-fades, through a helper image that lies exactly over the main one.
void SmoothSpriteChangeAnim(Image& mainImage, Image& helperImage, const Sprite& spriteToChange, double duration);
void SmoothSpriteWithColorChangeAnim(Image& mainImage, Image& helperImage, const Sprite& spriteToChange,
                                     Color colorToChange, double duration);

}  // namespace lumarix::Animations
