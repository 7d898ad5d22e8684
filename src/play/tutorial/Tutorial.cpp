/*
 * Runs a tutorial as a list of actions, one for each step. Launch clears what ran before, shows
 * the container and starts NextStepRoutine, which closes the open step, waits half a second and
 * invokes the next action. That action lifts its objects and sets up a step view, whose OnComplete
 * starts NextStepRoutine again. When the list is used up, the routine hides the container instead.
 */
#include "play/tutorial/Tutorial.h"

#include "engine/Log.h"
#include "play/rings/CarouselControl.h"
#include "shell/localization/LocalizationController.h"
#include "shell/views/Animations.h"

namespace lumarix {

void Tutorial::LaunchFirstTutorialLevel(CarouselControl& inner, CarouselControl& outer, Button& answerButton) {
    tutorialLevel = kFirstLevel;
    Launch({
        [&, this] { ActivateRingStep(LocalizationKeys::FirstLine_TutotialBlock, inner, "turnInner"); },
        [&, this] { ActivateRingStep(LocalizationKeys::SecondLine_TutotialBlock, outer, "turnOuter"); },
        [&, this] {
            tutorialStep.OnComplete =
                ActivateTutorial("Activate1", {&inner.FirstItem->Root(), &outer.FirstItem->Root(), &answerButton});
            // With `true` a tap still runs the button's own handler before the step ends; a
            // time-out ends the step without it.
            tutorialStep.SetUp(Translate(LocalizationKeys::ThirdLine_TutotialBlock), answerButton, true);
        },
    });
}

void Tutorial::LaunchThirdTutorialLevel(Button& hintButton, Action action) {
    tutorialLevel = kThirdLevel;
    Launch({[this, &hintButton, action] {
        tutorialStep.OnComplete = ActivateTutorial("Activate2", {&hintButton}, action);
        tutorialStep.SetUp(Translate(LocalizationKeys::FourthLine_TutotialBlock), hintButton, false);
    }});
}

void Tutorial::LaunchLongPressTutorial(CarouselItem& cell) {
    tutorialLevel = kLongPress;
    Launch({[this, &cell] {
        tutorialStepLongPress.OnComplete = ActivateTutorial("ActivateLongPress", {&cell.Root()});
        tutorialStepLongPress.SetUp(Translate(LocalizationKeys::LongPressLine_TutotialBlock), cell);
    }});
}

void Tutorial::Stop() {
    // The routine is killed first, or it could wake from its pause and open a step after the
    // tutorial was closed.
    handleNextStepRoutine.Kill();
    CloseTutorials();
    container.SetActive(false);
}

void Tutorial::Launch(std::vector<Action> steps) {
    Stop();
    container.SetActive(true);
    Animations::ShowViewAnimationSimple(container);
    dim.SetAlpha(0);
    dim.TweenAlpha(1, Animations::kViewSeconds);
    tutorialPool = std::move(steps);
    currentStep = -1;
    handleNextStepRoutine.Start(NextStepRoutine());
}

Routine Tutorial::NextStepRoutine() {
    constexpr double kPauseSeconds = 0.5;
    CloseTutorials();
    // The index starts at -1 and grows before use. A script of three steps sees 0, 1 and 2, then
    // 3, which equals the size and ends it.
    const bool isOver = ++currentStep == std::ssize(tutorialPool);
    // The dark lifts at once, so that the player sees what the last step did.
    if (isOver) dim.TweenAlpha(0, Animations::kViewSeconds);
    co_await Seconds(kPauseSeconds);

    if (isOver)
        container.SetActive(false);
    else
        ActivateStep(tutorialPool[currentStep]);
}

// A step that cannot be shown must not take the level down with it.
void Tutorial::ActivateStep(const Action& step) const {
    try {
        Invoke(step);
    } catch (const std::exception& error) {
        Log::Error("Error ActivateTutorial Level: {0} Exception: {1}", tutorialLevel, error.what());
    }
}

void Tutorial::ActivateRingStep(LocalizationKeys label, CarouselControl& ring, std::string_view animationTrigger) {
    tutorialStep.OnComplete =
        ActivateTutorial("Activate1", {&ring.rotationParent}, [&ring] { ring.SelectItem(ring.FirstItem, false); });
    tutorialStep.SetUp(Translate(label), ring, animationTrigger);
}

Action Tutorial::ActivateTutorial(std::string_view name, const std::vector<Node*>& objects, Action resultAction) {
    Log::Info("{0}", name);
    // A Lift runs a routine tied to its own address, and std::list never moves its elements as it
    // grows.
    for (Node* object : objects) showOnTopObjects.emplace_back(*object, liftLayer);
    return [this, resultAction] {
        handleNextStepRoutine.Start(NextStepRoutine());
        Invoke(resultAction);
    };
}

void Tutorial::CloseTutorials() {
    tutorialStep.Close();
    tutorialStepLongPress.Close();
    // Destroying a Lift hands its node back to the home parent, so the lifted nodes must still
    // exist here.
    showOnTopObjects.clear();
}

}  // namespace lumarix
