/*
 * Slides two parts up into place while the popup opens, and on closing sends them down before the
 * usual Close runs.
 */
#include "shell/views/SlidingPopup.h"

namespace lumarix {
namespace {

struct Slide {
    double shownY;
    double hiddenY;
    double seconds;

    void In(Node& part) const {
        part.StopTweens();
        part.SetY(hiddenY);
        part.TweenY(shownY, seconds);
    }

    Tween Out(Node& part) const {
        part.StopTweens();
        return part.TweenY(hiddenY, seconds);
    }
};

constexpr Slide kMainPart{680, -1500, 1.1};
constexpr Slide kBottomPart{237, -250, 0.25};

}  // namespace

void SlidingPopup::SlideIn(Action onAnimation) {
    Open(std::move(onAnimation));
    kMainPart.In(mainPartTransform);
    kBottomPart.In(bottomPartTransform);
}

void SlidingPopup::CloseView(Action onComplete) {
    container.interactable = false;  // or a second tap could take a reward twice
    kMainPart.Out(mainPartTransform);
    // Close waits for the bottom part's 0.25 seconds only; the main part, which takes 1.1, is
    // still on its way down by then.
    kBottomPart.Out(bottomPartTransform).Then([this, onComplete] { Close({}, onComplete); });
}

}  // namespace lumarix
