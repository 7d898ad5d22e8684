/*
 * Runs one level from set-up to exit and leaves costs, records and result screens to virtual
 * hooks. SetupLogic deals the board and starts Playing; ShowLevelView then brings it in. Answers
 * and hints go through CheckVariants, where the last pair found moves the phase to Solved and
 * starts a delay before FinishQuestion. EndLevel sets Over, stores the count and calls
 * RecordResult, and ShowResult follows. CloseLevelView and Dismiss also end a level, and record it
 * first if it was Solved. The finish timer and the animations' end callbacks hang on the level
 * owner, which is replaced between levels.
 */
#include "play/logic/LevelLogicView.h"

#include <fmt/format.h>

#include "core/flow/SavesController.h"
#include "engine/Log.h"
#include "platform/Haptics.h"
#include "play/offers/SkipView.h"
#include "play/reports/IssuesView.h"
#include "play/screen/GameView.h"
#include "shell/sound/SoundManager.h"
#include "shell/views/Animations.h"
#include "shell/views/ViewsManager.h"

namespace lumarix {

namespace {

// Premium hints are used up before ordinary ones.
void SpendHint() {
    if (SavesController::playerSavesData.PremiumHints > 0)
        SavesController::RemovePremiumHints(1);
    else
        SavesController::RemoveHints(1);
}

void GiveFeedback(const AudioClip& sound) {
    SoundManager::Instance->PlaySomeSoundOnce(sound);
    Haptics::Instance->Play(HapticPattern::Medium);
}

}  // namespace

LevelLogicView::LevelLogicView(std::string_view layout, GameView& gameView, double finishDelay)
    : Component(layout, gameView.Find("levelSlot")), gameView(gameView), finishDelay(finishDelay) {
    HANDLE(OnAnswerButtonClicked);
    HANDLE(OnBackButtonClicked);
    HANDLE(OnSkipButtonPressed);
    HANDLE(OnIssueButtonPressed);
    board.OnSelectionChanged.Subscribe(*this, [this] { UpdateAnswerButton(); });
}

void LevelLogicView::Construct() {
    hintButtonHelper.Construct();
    hintButtonHelper.OnUseHint = [this] { OnUseHint(); };
}

void LevelLogicView::SetupLogic(const Task& task, const TaskInfo& taskInfo, const CardModelData& cardModel) {
    // Destroys the old owner, and with it the last level's pending finish and end callbacks, so it
    // must come before anything is scheduled for this level.
    level.emplace();
    phase = Phase::Playing;
    // Taken from the card as it is at set-up, so pairs found later in this play do not turn it
    // into a replay.
    isSandbox = cardModel.Progress() == 1;
    currentTask = task;
    currentTaskInfo = taskInfo;
    currentCardModel = cardModel;

    const Skin skin = ChooseSkin();
    board.SetUp(task, {taskInfo.TaskId, skin.cells, gameView.longPressBlock.get()});
    board.MarkPreviouslyGuessedVariants(cardModel);
    questionImage.SetSprite(skin.question);
    questionTXT.SetColor(skin.cells.isDark ? kWhite : kBlack);
    questionTXT.SetText(task.Question);
    skipButtonCoinsImage.SetActive(task.Type() != TaskType::Sound);
    UpdateAnswerButton();
    OnSetUp();
}

void LevelLogicView::ShowLevelView() {
    if (!IsPlaying()) return;
    answerButton.interactable = true;

    const auto onStart = [this] {
        canvasGroup.SetAlpha(1);
        canvasGroup.SetInput(false);
        CarouselControl& outer = board.outerCarousel;
        outer.SetControledByAnimation(true);
        outer.SelectItem(outer.GetCarouselItemForShowAnim(), false);
        outer.isLastScrollClockwise = board.innerCarousel.isLastScrollClockwise = false;
        OnEntryStarted();
    };
    const auto onEnd = [this] {
        // The level may be closed while the entry still runs. Turning input on and freeing the
        // outer ring would then undo what the exit has set.
        if (phase == Phase::Over) return;
        canvasGroup.SetInput(true);
        board.outerCarousel.SetControledByAnimation(false);
        OnEntryEnded();
    };
    Animations::ShowGamePanelAnimation(panel, onStart, level->Guarded(onEnd));
}

void LevelLogicView::CloseLevelView(Action onCompleteAction) {
    // A solved level is recorded here, before Hide clears the board. onCompleteAction runs after
    // Hide, so it has to work from copies such as amountOfCorrectAnswers and not from the rings.
    StopPlaying();
    const auto onStart = [this] {
        canvasGroup.SetInput(false);
        board.outerCarousel.SetControledByAnimation(true);
        board.outerCarousel.SelectItem(board.outerCarousel.GetCarouselItemForHideAnim(), false);
        OnExitStarted();
    };
    const auto onEnd = [this, onCompleteAction] {
        Hide();
        Invoke(onCompleteAction);
    };
    Animations::HideGamePanelAnimation(panel, onStart, level->Guarded(onEnd));
}

void LevelLogicView::Dismiss() {
    StopPlaying();
    Hide();
    // Drops the end callback of an entry or exit still under way, with the onCompleteAction it may
    // carry.
    level.emplace();
}

void LevelLogicView::FinishQuestion() {
    if (phase == Phase::Over) return;
    Log::Info("FinishQuestion");
    // Comes before ShowResult, which may close the level and empty the board. With the phase at
    // Over, StopPlaying does not record the result a second time.
    EndLevel();
    ShowResult();
}

void LevelLogicView::OnUseHint() {
    // A hint is paid for only when AlignForHint has lined up a pair. That pair is judged before
    // OnHintSpent is called, so a play type that counts both has the pair counted first.
    if (!IsPlaying() || !board.AlignForHint()) return;
    SpendHint();
    CheckVariants();
    OnHintSpent();
}

void LevelLogicView::OnBackButtonClicked() {
    // A win and whatever its result screen gives are not thrown away by a hasty tap.
    if (phase == Phase::Solved)
        FinishQuestion();
    else
        Leave();
}

LevelLogicView::Skin LevelLogicView::ChooseSkin() const {
    const AnswerTools& tools = gameView.answerTools;
    const bool isPro = currentTaskInfo.IsPro;
    return {tools.Skin(isPro), isPro ? tools.questionDefaultPRO : tools.questionDefault};
}

AudioClip LevelLogicView::WrongAnswerSound() const { return gameView.wrongAnswerSound; }

void LevelLogicView::Leave() { gameView.CloseView(false); }

void LevelLogicView::OnAnswerButtonClicked() {
    // CheckVariants judges the current cells, so a press while either ring still turns is ignored.
    if (IsPlaying() && !board.IsRotating()) CheckVariants();
}

void LevelLogicView::OnSkipButtonPressed() {
    if (IsPlaying()) Views().skipView->ShowView(currentTask.Type() == TaskType::Sound);
}

void LevelLogicView::OnIssueButtonPressed() {
    if (!IsPlaying()) return;
    const std::string wheelInfo = fmt::format("title = {0} | answer = {1}", board.innerCarousel.CurrentItem->KeyValue,
                                              board.outerCarousel.CurrentItem->KeyValue);
    Views().issuesView->ShowView(currentTaskInfo.TaskName, currentTaskInfo.Index, wheelInfo);
}

void LevelLogicView::CheckVariants() {
    const LevelBoard::Verdict verdict = board.Judge();
    // Judge has already turned the rings on, so no life, sound or count is spent on a pair that
    // tells nothing new.
    if (verdict == LevelBoard::Verdict::NothingNew) return;

    const bool isRight = verdict == LevelBoard::Verdict::Right;
    // Marks the cells before the button and OnPairJudged read them, so PairsFound already includes
    // a new right pair.
    isRight ? DoRight() : DoWrong();
    UpdateAnswerButton();
    OnPairJudged(isRight);
    if (!board.CheckIfAllVariantsAreTrue()) return;

    phase = Phase::Solved;
    SoundManager::Instance->MuteQuestionSource();
    answerButton.interactable = false;
    // If the back button calls FinishQuestion during the delay, the phase is already Over when the
    // timer fires and the second call returns.
    level->After(finishDelay, [this] { FinishQuestion(); });
}

void LevelLogicView::DoRight() {
    GiveFeedback(gameView.rightAnswerSound);
    board.MarkRight();
    progress.OnAnswersAnimation(PairsFound(), false);
}

void LevelLogicView::DoWrong() {
    ReduceHealth();
    GiveFeedback(WrongAnswerSound());
    board.MarkWrong();
}

void LevelLogicView::UpdateAnswerButton() {
    constexpr Color kGrey{0.5, 0.5, 0.5, 1};
    constexpr double kFadeSeconds = 0.25;
    const auto show = [this](const Sprite& button, const Sprite& stick, Color tint) {
        Animations::SmoothSpriteWithColorChangeAnim(answerButtonImage, answerButtonHelperImage, button, tint,
                                                    kFadeSeconds);
        Animations::SmoothSpriteWithColorChangeAnim(stickImage, stickHelperImage, stick, tint, kFadeSeconds);
    };
    // A fade that is under way would otherwise land after a change back to the look it started from.
    answerButtonHelperImage.CompleteTweens();
    stickHelperImage.CompleteTweens();

    const AnswerTools& tools = gameView.answerTools;
    switch (board.CurrentState()) {
        case AnswerType::Wrong:
            return show(tools.answerWrong, tools.wrongStick, kGrey);
        case AnswerType::Right:
            return show(tools.answerRight, tools.rightStick, kGrey);
        case AnswerType::Default:
            return show(tools.answerDefault, tools.defautlStick, kWhite);
    }
}

void LevelLogicView::EndLevel() {
    phase = Phase::Over;
    answerButton.interactable = false;
    // Stored before RecordResult, because a play type may read it there.
    amountOfCorrectAnswers = PairsFound();
    RecordResult(board.GetIndexesOfCorrectAnswers());
}

void LevelLogicView::StopPlaying() {
    if (phase == Phase::Solved) EndLevel();
    phase = Phase::Over;
    SoundManager::Instance->MuteQuestionSource();
    OnLevelLeft();
}

void LevelLogicView::Hide() {
    canvasGroup.SetAlpha(0);
    canvasGroup.SetInput(false);
    board.Clear();
    // Between levels the outer ring belongs to the entry and the exit: the next level's set-up leaves it silent.
    board.outerCarousel.SetControledByAnimation(true);
    board.outerCarousel.RestoreDuration();
    progress.Hide();
    SoundManager::Instance->MuteQuestionSource();
}

}  // namespace lumarix
