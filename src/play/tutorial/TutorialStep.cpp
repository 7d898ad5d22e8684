/*
 * Shows advice with a hand at its target, and completes on the player's action or after ten
 * seconds. Both ways meet in Complete, which does nothing once `open` is empty, so a step reports
 * its end once.
 */
#include "play/tutorial/TutorialStep.h"

#include "play/rings/CarouselControl.h"
#include "shell/views/Animations.h"

namespace lumarix {

void TutorialStep::SetUp(const std::string& tutorialText, CarouselControl& ring, std::string_view animationTrigger) {
    Show(tutorialText, ring.rectTransform, animationTrigger);
    ring.OnTurnedByPlayer.Subscribe(*open, [this] { Complete(); });
}

void TutorialStep::SetUp(const std::string& tutorialText, Button& button, bool keepsHandler) {
    Show(tutorialText, button, "tap");
    askedButton = &button;
    button.detour = [this, &button, keepsHandler] {
        if (keepsHandler) button.Click();
        // Complete clears the detour that holds this closure, so it comes last and nothing
        // captured is used after it.
        Complete();
    };
}

void TutorialStep::Close() {
    open.reset();
    if (askedButton) std::exchange(askedButton, nullptr)->detour = {};
    Root().SetActive(false);
}

void TutorialStep::Show(const std::string& tutorialText, const Node& target, std::string_view animationTrigger) {
    constexpr double kTimeOutSeconds = 10;
    constexpr double kPopSeconds = 0.25;
    open.emplace();
    open->After(kTimeOutSeconds, [this] { Complete(); });

    Root().SetActive(true);
    label.SetText(tutorialText);
    Animations::ShowBlockByScale(speech, kPopSeconds);
    hand.SetWorldPosition(target.WorldCentre());
    hand.Loop(animationTrigger);
}

void TutorialStep::Complete() {
    if (!open) return;
    // Closing before the callback leaves OnComplete free to open another step, which a later Close
    // would shut.
    Close();
    Invoke(OnComplete);
}

}  // namespace lumarix
