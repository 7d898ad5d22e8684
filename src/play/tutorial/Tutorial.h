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
    /// The scripts by the level they are for, as the log names them; the long press has a number of its own.
    static constexpr int kFirstLevel = 1;
    static constexpr int kThirdLevel = 3;
    static constexpr int kLongPress = 5;

    void Launch(std::vector<Action> steps);
    Routine NextStepRoutine();
    void ActivateStep(const Action& step) const;
    void ActivateRingStep(LocalizationKeys label, CarouselControl& ring, std::string_view animationTrigger);
    /// Lifts the objects, and gives what the step calls when it is done.
    Action ActivateTutorial(std::string_view name, const std::vector<Node*>& objects, Action resultAction = {});
    void CloseTutorials();

    CanvasGroup& container = Found{Root()};
    Node& dim = Find("dim");
    Node& liftLayer = Find("liftLayer");
    TutorialStep tutorialStep{container};
    TutorialLongPress tutorialStepLongPress{container};

    int tutorialLevel = kFirstLevel;  ///< of the script that runs
    std::vector<Action> tutorialPool;
    int currentStep = -1;
    std::list<Lift> showOnTopObjects;
    RoutineHandle handleNextStepRoutine;
};

}  // namespace lumarix
