#pragma once

#include <optional>
#include <vector>

#include "core/model/CardModelData.h"
#include "core/model/Task.h"
#include "core/model/TaskInfo.h"
#include "play/logic/AnswersProgress.h"
#include "play/logic/LevelBoard.h"
#include "play/screen/HintButtonHelper.h"
#include "shell/views/GamePanelAnimations.h"

namespace lumarix {

class GameView;

/// What all three play types do alike: the way in, answers and hints, and the way out. A play type adds what a mistake
/// costs, what is recorded at the end, and which screen follows.
class LevelLogicView : public Component {
public:
    virtual void Construct();

    void SetupLogic(const Task& task, const TaskInfo& taskInfo, const CardModelData& cardModel);
    void ShowLevelView();
    void CloseLevelView(Action onCompleteAction);
    /// Takes the level off the screen at once, to make room for another.
    void Dismiss();

    /// Ends the level with the pairs found so far. A level ends once: any later call does nothing.
    void FinishQuestion();
    virtual void SkipQuestion() {}
    virtual void AddHeart(int /*heartAmount*/) {}
    void OnUseHint();
    void OnBackButtonClicked();
    void SetBackButtonActiveState(bool isActive) { panel.backButtonRect.SetActive(isActive); }

    CanvasGroup& canvasGroup = Found{Root()};
    Button& answerButton = Find("answerButton");
    Button& skipButton = Find("skipButton");
    Button& issueButton = Find("issueButton");
    HintButtonHelper hintButtonHelper{Find("hintButtonRect")};
    LevelBoard board{*this};

    Task currentTask;
    TaskInfo currentTaskInfo;
    CardModelData currentCardModel;  ///< A copy, which reaches the record through `SaveCardModel`.
    /// Raised when the level stops being played, however that comes.
    Event<> OnLevelLeft;

protected:
    static constexpr double kShortFinishDelay = 0.7;

    struct Skin {
        CellSkin cells;
        Sprite question;
    };

    LevelLogicView(std::string_view layout, GameView& gameView, double finishDelay);

    virtual Skin ChooseSkin() const;
    virtual AudioClip WrongAnswerSound() const;
    /// The rings are dealt; the level is not yet on screen.
    virtual void OnSetUp() = 0;
    virtual void OnEntryStarted() {}
    virtual void OnEntryEnded() { progress.OnAnswersAnimation(PairsFound(), false); }
    virtual void OnExitStarted() {}
    virtual void OnPairJudged(bool /*isRight*/) {}
    virtual void OnHintSpent() {}
    virtual void ReduceHealth() = 0;
    virtual void RecordResult(const std::vector<int>& indexesOfCorrectAnswers) = 0;
    /// Closes the ended level and opens what follows it.
    virtual void ShowResult() = 0;
    /// What the back button does with a level that is not yet won.
    virtual void Leave();

    int PairsFound() const { return board.innerCarousel.AmountOfCorrectAnswers(); }
    bool IsPlaying() const { return phase == Phase::Playing; }
    /// The share of the level that so many pairs make, as analytics has always reported it.
    static double ProgressOf(int pairs) { return static_cast<float>(pairs) / kRoundsPerLevel; }

    GameView& gameView;
    Label& healthCounter = Find("healthCounter");
    AnswersProgress progress{*this};
    Animations::GamePanel panel{*this};
    bool isSandbox = false;          ///< A replay of a level whose every pair is on its card.
    int amountOfCorrectAnswers = 0;  ///< When the level ended.
    /// Owns what must not happen once the next level has been set up.
    std::optional<Owner> level{std::in_place};

private:
    /// A level is solved in the moment between its last pair and its end.
    enum class Phase { Playing, Solved, Over };

    void OnAnswerButtonClicked();
    void OnSkipButtonPressed();
    void OnIssueButtonPressed();
    void CheckVariants();
    void DoRight();
    void DoWrong();
    void UpdateAnswerButton();
    void EndLevel();
    void StopPlaying();
    void Hide();

    Image& questionImage = Find("questionBlockRect");
    Label& questionTXT = Find("questionTXT");
    Image& answerButtonImage = Find("answerButtonImage");
    Image& answerButtonHelperImage = Find("answerButtonHelperImage");
    Image& stickImage = Find("stickImage");
    Image& stickHelperImage = Find("stickHelperImage");
    Node& skipButtonCoinsImage = Find("skipButtonCoinsImage");

    const double finishDelay;
    Phase phase = Phase::Over;
};

}  // namespace lumarix
