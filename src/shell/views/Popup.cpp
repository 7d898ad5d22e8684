#include "shell/views/Popup.h"

#include "shell/views/Animations.h"
#include "shell/views/ViewsManager.h"

namespace lumarix {
namespace {

constexpr double kStepAsideSeconds = 0.2;

// Only the card in front shows: the title and close button of one beneath would show beside its own. A restart
// closes views without their animation, and leaves them in the list.
void ShowOnlyTheFrontCard(std::vector<Popup*>& open) {
    std::erase_if(open, [](const Popup* each) { return !each->container.IsActive(); });
    if (open.empty()) return;
    const std::vector<Node*>& backToFront = open.front()->container.Parent()->Children();
    const auto place = [&](const Popup* each) { return std::ranges::find(backToFront, &each->container); };
    const Popup* front = *std::ranges::max_element(open, {}, place);
    for (Popup* each : open) each->frame.TweenAlpha(each == front ? 1 : 0, kStepAsideSeconds);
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
    if (!container.property("isCard").toBool()) return;
    std::vector<Popup*>& open = ViewsManager::Instance->openCards;
    std::erase(open, this);
    open.push_back(this);
    ShowOnlyTheFrontCard(open);
}

void Popup::UncoverTheOneBeneath() {
    std::vector<Popup*>& open = ViewsManager::Instance->openCards;
    if (std::erase(open, this) > 0) ShowOnlyTheFrontCard(open);
}

void SplitPopup::Open(Action onAnimation, Action onComplete) {
    container.BringToFront();
    Animations::ShowViewPopupAnimation(leftPart, rightPart, container, frame, std::move(onAnimation),
                                       std::move(onComplete), Animations::kViewSeconds);
    CoverTheOneBeneath();
}

void SplitPopup::Close(Action onAnimation, Action onComplete) {
    UncoverTheOneBeneath();
    Animations::CloseViewPopupAnimation(leftPart, rightPart, container, frame, std::move(onAnimation),
                                        std::move(onComplete), 0);
}

void BlurPopup::Open(Action onAnimation, Action onComplete) {
    container.BringToFront();
    Animations::ShowViewPopupAnimationWithBlur(container, frame, std::move(onAnimation), std::move(onComplete),
                                               withScale, showDuration);
    CoverTheOneBeneath();
}

void BlurPopup::Close(Action onAnimation, Action onComplete) {
    UncoverTheOneBeneath();
    Animations::CloseViewPopupAnimationWithBlur(container, frame, std::move(onAnimation), std::move(onComplete),
                                                withScale, staysActiveWhenClosed, closeDelay);
}

}  // namespace lumarix
