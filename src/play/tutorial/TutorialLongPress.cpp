/*
 * Demonstrates a long press on one cell: the hand plays at once, and 2.5 seconds later the cell's
 * block is enlarged and dragField is switched on. Completing the step shrinks the block after a
 * further 0.4 seconds.
 */
#include "play/tutorial/TutorialLongPress.h"

#include "play/rings/CarouselItem.h"
#include "shell/views/Animations.h"

namespace lumarix {

TutorialLongPress::TutorialLongPress(Node& parent) : Component("TutorialLongPress", parent) { HANDLE(Complete); }

void TutorialLongPress::SetUp(const std::string& tutorialText, CarouselItem& cell) {
    constexpr double kHoldSeconds = 2.5;
    constexpr double kPopSeconds = 0.25;
    item = &cell;
    Root().SetActive(true);
    dragField.SetActive(false);
    label.SetText(tutorialText);
    Animations::ShowBlockByScale(speech, kPopSeconds);
    handAnimation.SetWorldPosition(cell.Root().WorldCentre());
    handAnimation.Play("animation");

    tween = After(kHoldSeconds, [this] {
        item->ScaleUpLongPressBlock();
        dragField.SetActive(true);
    });
}

void TutorialLongPress::Close() {
    tween.Kill();
    item = nullptr;
    Root().SetActive(false);
}

void TutorialLongPress::Complete() {
    constexpr double kLingerSeconds = 0.4;
    // The timer belongs to the cell and captures its own copy of the pointer, because OnComplete
    // can lead to Close, which clears `item`.
    item->After(kLingerSeconds, [cell = item] { cell->ScaleDownLongPressBlock(); });
    Invoke(OnComplete);
}

}  // namespace lumarix
