#include "shell/views/Popup.h"

#include "shell/views/Animations.h"
#include "shell/views/ViewsManager.h"

namespace lumarix {
namespace {

constexpr double kStepAsideSeconds = 0.2;

// A restart closes views without their animation, and leaves them in the list.
Popup* LatestOpen(std::vector<Popup*>& open) {
    std::erase_if(open, [](const Popup* each) { return !each->container.IsActive(); });
    return open.empty() ? nullptr : open.back();
}

}  // namespace

void Popup::Construct() {
    View::Construct();
    container.SetActive(false);
    container.SetAlpha(0);  // or one that was open at a restart would count as open for ever
    frame.SetAlpha(1);
}

void Popup::CoverTheOneBeneath() {
    frame.SetAlpha(1);
    if (!container.property("hasCard").toBool()) return;
    std::vector<Popup*>& open = ViewsManager::Instance->openCards;
    std::erase(open, this);
    if (Popup* beneath = LatestOpen(open)) beneath->frame.TweenAlpha(0, kStepAsideSeconds);
    open.push_back(this);
}

void Popup::UncoverTheOneBeneath() {
    std::vector<Popup*>& open = ViewsManager::Instance->openCards;
    if (std::erase(open, this) == 0) return;
    if (Popup* beneath = LatestOpen(open)) beneath->frame.TweenAlpha(1, kStepAsideSeconds);
}

void SplitPopup::Open(Action onAnimation, Action onComplete) {
    container.BringToFront();
    CoverTheOneBeneath();
    Animations::ShowViewPopupAnimation(leftPart, rightPart, container, frame, std::move(onAnimation),
                                       std::move(onComplete), Animations::kViewSeconds);
}

void SplitPopup::Close(Action onAnimation, Action onComplete) {
    UncoverTheOneBeneath();
    Animations::CloseViewPopupAnimation(leftPart, rightPart, container, frame, std::move(onAnimation),
                                        std::move(onComplete), 0);
}

void BlurPopup::Open(Action onAnimation, Action onComplete) {
    container.BringToFront();
    CoverTheOneBeneath();
    Animations::ShowViewPopupAnimationWithBlur(container, frame, std::move(onAnimation), std::move(onComplete),
                                               withScale, showDuration);
}

void BlurPopup::Close(Action onAnimation, Action onComplete) {
    UncoverTheOneBeneath();
    Animations::CloseViewPopupAnimationWithBlur(container, frame, std::move(onAnimation), std::move(onComplete),
                                                withScale, staysActiveWhenClosed, closeDelay);
}

}  // namespace lumarix
