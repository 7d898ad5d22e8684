/*
 * Opens and closes the two kinds of popup, and hides the frame of a sheet while another open sheet
 * lies in front of it. Opening raises the container, starts the animation and then enters the
 * popup in the manager's openPopups; closing takes it out of that list before the closing
 * animation starts. Either change leads to one pass over the list, which compares the places of
 * the containers among their siblings and fades frames out or back in.
 */
#include "shell/views/Popup.h"

#include "shell/views/Animations.h"
#include "shell/views/ViewsManager.h"

namespace lumarix {
namespace {

constexpr double kStepAsideSeconds = 0.2;

}  // namespace

void Popup::Construct() {
    View::Construct();
    container.SetActive(false);
    container.SetAlpha(0);  // or one that was open at a restart would count as open for ever
    frame.SetAlpha(1);
    isAside = false;
}

bool Popup::IsSheet() const { return container.property("isSheet").toBool(); }

bool Popup::GivesWayTo(const Popup& front) const { return IsSheet() && front.IsSheet(); }

// A popup that was closed while it stood aside must start visible again, so its frame and flag are
// reset first. Erasing before the push keeps a single entry for a popup that is opened twice.
void Popup::CoverTheOneBeneath() {
    frame.SetAlpha(1);
    isAside = false;
    std::vector<Popup*>& open = ViewsManager::Instance->openPopups;
    std::erase(open, this);
    open.push_back(this);
    ShowTheCardsInSight(open);
}

void Popup::UncoverTheOneBeneath() {
    std::vector<Popup*>& open = ViewsManager::Instance->openPopups;
    // Closing a popup that is not in the list, for example a second time, leaves the other cards
    // as they are.
    if (std::erase(open, this) > 0) ShowTheCardsInSight(open);
}

// A restart closes views without their animation, and leaves them in the list.
void Popup::ShowTheCardsInSight(std::vector<Popup*>& open) {
    // A popup whose container is not yet active would be dropped here, so the opening animation is
    // started before CoverTheOneBeneath is called.
    std::erase_if(open, [](const Popup* each) { return !each->container.IsActive(); });
    if (open.empty()) return;
    // The order is read from the parent of the first entry, so the open popups have to be
    // siblings. A container that is not found there gets the end as its place and would count as
    // the front one.
    const std::vector<Node*>& backToFront = open.front()->container.Parent()->Children();
    const auto place = [&](const Popup* each) { return std::ranges::find(backToFront, &each->container); };
    for (Popup* beneath : open) {
        // With sheets A, B and C open from back to front, A and B are covered. When C closes, B
        // comes back and A stays aside because of B.
        const bool isCovered = std::ranges::any_of(
            open, [&](const Popup* front) { return place(front) > place(beneath) && beneath->GivesWayTo(*front); });
        beneath->StepAside(isCovered);
    }
}

void Popup::StepAside(bool isCovered) {
    if (isCovered == isAside) return;  // a card that stays is left to its own motions
    isAside = isCovered;
    frame.TweenAlpha(isAside ? 0 : 1, kStepAsideSeconds);
}

void SplitPopup::Open(Action onAnimation, Action onComplete) {
    // The place among the siblings decides which card is covered, so this must come before
    // CoverTheOneBeneath.
    container.BringToFront();
    Animations::ShowViewPopupAnimation(leftPart, rightPart, container, frame, std::move(onAnimation),
                                       std::move(onComplete), Animations::kViewSeconds);
    CoverTheOneBeneath();
}

void SplitPopup::Close(Action onAnimation, Action onComplete) {
    // Called first, so that the card beneath fades back in while this one closes and not after it.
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
