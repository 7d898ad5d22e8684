/*
 * Hosts the three kinds of level in one view and passes calls on to the logic of the current one.
 * SetupLevelView dismisses the previous logic, switches the type, picks a background and prepares
 * the new logic; ShowView and CloseView then animate the shared container around it. A main level
 * also schedules a tutorial check and possibly a question about skipping sound. Both are delayed,
 * so OnLevelLeft has to cancel them when a logic reports that its level was left.
 */
#include "play/screen/GameView.h"

#include "core/flow/GameConfig.h"
#include "core/flow/GameManager.h"
#include "core/flow/SavesController.h"
#include "engine/Random.h"
#include "events/calendar/CalendarEventsData.h"
#include "play/logic/Type1LevelLogicView.h"
#include "play/logic/Type2LevelLogicView.h"
#include "play/logic/Type3LevelLogicView.h"
#include "play/offers/SkipView.h"
#include "play/rings/LongPressBlock.h"
#include "play/tutorial/Tutorial.h"
#include "shell/sound/SoundManager.h"
#include "shell/views/Animations.h"
#include "shell/views/ViewsManager.h"

namespace lumarix {

namespace {

// Indices count from zero, so the hint lesson at 2 belongs to the third level.
constexpr int kRingsLessonIndex = 0;
constexpr int kHintLessonIndex = 2;
constexpr int kFirstSkippableIndex = 3;
constexpr int kFirstLongPressLessonIndex = 4;

constexpr double kTutorialDelay = 0.4;
constexpr double kAudioSkipDelay = 0.6;
constexpr double kBackgroundFadeSeconds = 0.9;

// Saves at once, before the tutorial is launched, so one that is cut short still counts as shown.
void MarkShown(int& tutorialFlag) {
    tutorialFlag = 1;
    SavesController::SavePlayerData(false);
}

void ShowButtons(LevelLogicView& logic, bool hasSkip, bool hasIssue, bool hasHint) {
    logic.skipButton.SetActive(hasSkip);
    logic.issueButton.SetActive(hasIssue);
    logic.hintButtonHelper.hintButton.SetActive(hasHint);
}

}  // namespace

GameView::GameView()
    : View("GameView", Layer::Level),
      longPressBlock(std::make_unique<LongPressBlock>(Find("longPressSlot"))),
      type1LevelLogic(std::make_unique<Type1LevelLogicView>(*this)),
      type2LevelLogic(std::make_unique<Type2LevelLogicView>(*this)),
      type3LevelLogic(std::make_unique<Type3LevelLogicView>(*this)),
      tutorial(std::make_unique<Tutorial>(Find("tutorialSlot"))) {
    for (LevelLogicView* logic : Logics()) logic->OnLevelLeft.Subscribe(*this, [this] { OnLevelLeft(); });
}

// Defined here, where the types behind the unique_ptrs are complete, as their deletion requires.
GameView::~GameView() = default;

void GameView::Construct() {
    View::Construct();
    for (LevelLogicView* logic : Logics()) logic->Construct();
}

void GameView::SetupLevelView(LevelType levelType, const Task& task, const TaskInfo& taskInfo,
                              const CardModelData& cardModel) {
    // Has to come before the type changes, because CurrentLogic() picks by currentLevelType and
    // would otherwise dismiss the new logic instead of the old one.
    CurrentLogic().Dismiss();
    currentLevelType = levelType;
    SetBackground(levelType, taskInfo.IsPro);
    CurrentLogic().SetupLogic(task, taskInfo, cardModel);

    const bool isMainType = levelType == LevelType::Type1;
    // Only a Type1 level can be unique. It loses its back button and, like the other two types,
    // gets fixed buttons and neither the tutorial check nor the sound question.
    const bool isUnique = isMainType && GameManager::Instance->isLevelUnique;
    CurrentLogic().SetBackButtonActiveState(!isUnique);
    if (isMainType && !isUnique)
        SetupMainLevel(task);
    else
        ShowButtons(CurrentLogic(), false, true, true);
}

void GameView::ShowView(bool withBackgroundAnimation) {
    const auto enter = [this] { CurrentLogic().ShowLevelView(); };
    container.StopTweens();
    if (withBackgroundAnimation)
        Animations::ShowViewAnimation(container, {}, enter, Animations::kViewSeconds, 0);
    else
        Animations::ShowViewAnimationSimple(container, enter);
}

// Without onlyGameViewContainer the logic closes its own view first and is handed the fade of the
// container to run afterwards. The lambdas copy the action because they can outlive this call. The
// logic is dismissed before the action runs, so an action may set up the next level.
void GameView::CloseView(bool onlyGameViewContainer, Action action) {
    const auto onHidden = [this, action] {
        CurrentLogic().Dismiss();
        Invoke(action);
    };
    const auto fadeOut = [this, onHidden] { Animations::CloseViewAnimation(container, {}, onHidden, 0); };
    if (onlyGameViewContainer)
        fadeOut();
    else
        CurrentLogic().CloseLevelView(fadeOut);
}

// For an inactive view the action is dropped, not run, so callers cannot count on it being called.
void GameView::CloseViewIfActive(bool onlyGameViewContainer, Action action) {
    if (IsActive()) CloseView(onlyGameViewContainer, std::move(action));
}

// The value of the LevelType is the index, so the order in Logics() has to match the enum; at()
// throws for a value beyond the three.
LevelLogicView& GameView::CurrentLogic() const { return *Logics().at(static_cast<size_t>(currentLevelType)); }

void GameView::AddHeart(int heartAmount) { CurrentLogic().AddHeart(heartAmount); }

void GameView::OnSkipQuestion() { CurrentLogic().SkipQuestion(); }

void GameView::FinishQuestion() { CurrentLogic().FinishQuestion(); }

std::array<LevelLogicView*, 3> GameView::Logics() const {
    return {type1LevelLogic.get(), type2LevelLogic.get(), type3LevelLogic.get()};
}

void GameView::SetBackground(LevelType levelType, bool isPro) {
    if (levelType == LevelType::Type3)
        return SetBackgroundAtOnce(GameConfig::Instance->CurrentCalendarEventData->BackgroundGameViewSprite);
    if (levelType == LevelType::Type2) return SetBackgroundAtOnce(answerTools.background6);

    // The draw happens for a pro level too, although its result is then unused, so lastRND moves
    // on with every main level.
    const Sprite& drawn = DrawBackground();
    const Sprite& sprite = isPro ? answerTools.background4 : drawn;
    if (GameManager::Instance->isLevelStartedFromButton)
        SetBackgroundAtOnce(sprite);
    else
        Animations::SmoothSpriteChangeAnim(background, backgroundHelperImage, sprite, kBackgroundFadeSeconds);
}

void GameView::SetBackgroundAtOnce(const Sprite& sprite) {
    // The helper must forget its last picture, or a later fade to that picture would count as done.
    backgroundHelperImage.StopTweens();
    backgroundHelperImage.SetSprite({});
    backgroundHelperImage.SetActive(false);
    background.SetSprite(sprite);
}

/// Each background owns a third of the draws, and the next draw avoids the last one's.
const Sprite& GameView::DrawBackground() {
    constexpr int kSecondFrom = 35;
    constexpr int kThirdFrom = 70;
    constexpr int kDraws = 100;
    if (lastRND < kSecondFrom)
        lastRND = Random::Range(kSecondFrom, kDraws);
    else
        lastRND = lastRND > kThirdFrom ? Random::Range(0, kThirdFrom) : 0;

    if (lastRND < kSecondFrom) return answerTools.background1;
    return lastRND < kThirdFrom ? answerTools.background3 : answerTools.background5;
}

void GameView::SetupMainLevel(const Task& task) {
    const GameManager& game = *GameManager::Instance;
    // The last level cannot be skipped: with 10 tasks the indices 3 to 8 qualify. ssize is signed,
    // so an empty list gives -1 here instead of a huge number.
    const bool canSkip = game.CurrentLevelIndex >= kFirstSkippableIndex &&
                         game.CurrentLevelIndex < std::ssize(game.CurrentTaskInfos) - 1;
    // The hint button stays hidden until its lesson has been shown; CheckTutorial reveals it for
    // that lesson.
    ShowButtons(*type1LevelLogic, canSkip, canSkip, SavesController::playerSavesData.ThirdLevelTutorialShown != 0);
    // The task info is read when the delay ends, not when it is scheduled.
    tutorialCheck = After(kTutorialDelay, [this] { CheckTutorial(type1LevelLogic->currentTaskInfo); });

    if (task.Type() != TaskType::Sound || !game.askToSkipAudio) return;
    // The sound is paused right away, ahead of the question, so it does not play during the delay.
    SoundManager::Instance->PauseQuestionSound(true);
    audioSkipQuestion = After(kAudioSkipDelay, [] { Views().skipView->ShowView(true); });
}

void GameView::CheckTutorial(const TaskInfo& taskInfo) {
    PlayerSavesData& record = SavesController::playerSavesData;
    Type1LevelLogicView& logic = *type1LevelLogic;

    // This lesson does not consult its flag, so it runs each time the check meets the first level,
    // while the other two run only until their flags are set.
    if (taskInfo.Index == kRingsLessonIndex) {
        MarkShown(record.FirstLevelTutorialShown);
        tutorial->LaunchFirstTutorialLevel(logic.board.innerCarousel, logic.board.outerCarousel, logic.answerButton);
    } else if (taskInfo.Index == kHintLessonIndex && record.ThirdLevelTutorialShown == 0) {
        MarkShown(record.ThirdLevelTutorialShown);
        logic.hintButtonHelper.hintButton.SetActive(true);
        tutorial->LaunchThirdTutorialLevel(logic.hintButtonHelper.hintButton, [&logic] {
            logic.OnUseHint();
            logic.hintButtonHelper.SetupButton();
        });
    } else if (taskInfo.Index >= kFirstLongPressLessonIndex && record.LondPressTutorialShown == 0) {
        CarouselItem& cell = *logic.board.innerCarousel.GetCarouselItemForLongPressTutorial();
        // Returning before MarkShown leaves the lesson open, so a later level whose cell shows a
        // picture can still give it.
        if (cell.itemType != ItemType::Image) return;
        MarkShown(record.LondPressTutorialShown);
        tutorial->LaunchLongPressTutorial(cell);
    }
}

void GameView::OnLevelLeft() {
    tutorialCheck.Kill();
    tutorial->Stop();
    longPressBlock->Hide();
    // Once the question is on screen the timer has ended, and the pause is left to the question.
    if (!audioSkipQuestion.IsRunning()) return;

    // Only the question would have released the sound, and the next sound level would stay silent.
    audioSkipQuestion.Kill();
    SoundManager::Instance->PauseQuestionSound(false);
}

}  // namespace lumarix
