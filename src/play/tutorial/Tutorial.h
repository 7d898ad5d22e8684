#pragma once

#include <list>
#include <vector>

#include "core/model/LocalizationKeys.h"
#include "play/tutorial/Lift.h"
#include "play/tutorial/TutorialLongPress.h"
#include "play/tutorial/TutorialStep.h"

namespace lumarix {

class CarouselControl;

/// Dims the level and walks the player through a short script, lifting into the light what each step is about.
class Tutorial final : public Component {
public:
    explicit Tutorial(Node& parent) : Component("Tutorial", parent) {}

    /// Turn the titles, turn the answers, press the button. After each turn the ring settles on the level's first pair.
    void LaunchFirstTutorialLevel(CarouselControl& inner, CarouselControl& outer, Button& answerButton);
    /// `action` stands for the button's own handler, so it also runs when the step times out.
    void LaunchThirdTutorialLevel(Button& hintButton, Action action);
    void LaunchLongPressTutorial(CarouselItem& cell);
    /// Drops the script, and puts back whatever it had lifted.
    void Stop();

    bool IsRunning() const { return container.IsActive(); }

private:
    void Launch(std::vector<Action> steps);
    Routine NextStepRoutine();
    void ActivateRingStep(LocalizationKeys label, CarouselControl& ring, std::string_view animationTrigger);
    /// Lifts the objects, and gives what the step calls when it is done.
    Action ActivateTutorial(std::string_view name, const std::vector<Node*>& objects, Action resultAction = {});
    void CloseTutorials();

    CanvasGroup& container = Found{Root()};
    Node& dim = Find("dim");
    Node& liftLayer = Find("liftLayer");
    TutorialStep tutorialStep{container};
    TutorialLongPress tutorialStepLongPress{container};

    std::vector<Action> tutorialPool;
    int currentStep = -1;
    std::list<Lift> showOnTopObjects;
    RoutineHandle handleNextStepRoutine;
};

}  // namespace lumarix
