#include "shell/views/Popup.h"

#include "shell/views/Animations.h"

namespace lumarix {

void Popup::Construct() {
    View::Construct();
    container.SetActive(false);
    container.SetAlpha(0);  // or one that was open at a restart would count as open for ever
}

void SplitPopup::Open(Action onAnimation, Action onComplete) {
    container.BringToFront();
    Animations::ShowViewPopupAnimation(leftPart, rightPart, container, frame, std::move(onAnimation),
                                       std::move(onComplete), Animations::kViewSeconds);
}

void SplitPopup::Close(Action onAnimation, Action onComplete) {
    Animations::CloseViewPopupAnimation(leftPart, rightPart, container, frame, std::move(onAnimation),
                                        std::move(onComplete), 0);
}

void BlurPopup::Open(Action onAnimation, Action onComplete) {
    container.BringToFront();
    Animations::ShowViewPopupAnimationWithBlur(container, frame, std::move(onAnimation), std::move(onComplete),
                                               withScale, showDuration);
}

void BlurPopup::Close(Action onAnimation, Action onComplete) {
    Animations::CloseViewPopupAnimationWithBlur(container, frame, std::move(onAnimation), std::move(onComplete),
                                                withScale, staysActiveWhenClosed, closeDelay);
}

}  // namespace lumarix
