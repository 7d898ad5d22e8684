/*
 * Shows how a level ended and leads on to the next level, a replay or a skip. ShowView sorts the
 * result into an Outcome, resets whatever the last showing left behind, and starts the star
 * animation, which may end in a gift box. The way out is stored in OnPanelHidedCallback and runs
 * after the panel has been hidden. Winning on screen follows the config's minimum, while the
 * analytics and the category promotion use CountsAsWin.
 */
#include "play/results/ResultType1View.h"

#include <fmt/core.h>

#include "core/flow/GameConfig.h"
#include "core/flow/GameManager.h"
#include "events/categories/CategoryPromoteView.h"
#include "events/gifts/GiftBoxController.h"
#include "events/gifts/GiftBoxView.h"
#include "play/logic/Type1LevelLogicView.h"
#include "play/offers/SkipView.h"
#include "play/results/QueuedPopups.h"
#include "play/screen/GameView.h"
#include "shell/localization/LocalizationController.h"
#include "shell/main/MainView.h"
#include "shell/sound/SoundManager.h"
#include "shell/views/Animations.h"
#include "shell/views/ViewsManager.h"

namespace lumarix {
namespace {

constexpr int kShownSortOrder = 2;
constexpr int kFirstSkippableLevel = 3;
constexpr int kCategoryPromotionLevel = 5;
constexpr double kContinueBesideRetryX = 150;
constexpr double kMascotDelay = 0.1;
constexpr double kFadeSeconds = 0.1;

struct Look {
    std::string_view background;
    Color starBG;
    Color starBG_fill;
};

// By outcome.
constexpr Look kLooks[] = {
    {"results/cardLost", Color::Hex(0xDDE0F7), Color::Hex(0x8C8BC0)},
    {"results/cardWin", kWhite, Color::Hex(0x6F63D6)},
    {"results/cardPerfect", Color::Hex(0xFFF6D0), Color::Hex(0x8A63D6)},
};

/// Analytics has its own idea of a win, which does not follow the tuning values.
bool CountsAsWin() { return Views().gameView->type1LevelLogic->level_correct_answer_count > 2; }

// With 10 levels, indexes 3 to 8 can be skipped: the first three cannot, and the last has no level
// after it. The signed size makes the upper bound -1 for an empty list, so the answer is then
// false.
bool CanSkipCurrentLevel() {
    const GameManager& game = *GameManager::Instance;
    return game.CurrentLevelIndex >= kFirstSkippableLevel &&
           game.CurrentLevelIndex < std::ssize(game.CurrentTaskInfos) - 1;
}

}  // namespace

ResultType1View::ResultType1View() : View("ResultType1View", Layer::Result) {
    HANDLE(OnClickContinueButton);
    HANDLE(OnClickRetryButton);
    HANDLE(OnClickSkipButton);
    Handle("OnClickLikeButton", [this] { Rate(LevelPassedState::Like); });
    Handle("OnClickDislikeButton", [this] { Rate(LevelPassedState::Dislike); });
}

void ResultType1View::ShowView(int correctAnswersAmount, const TaskInfo& taskInfo) {
    const bool isWin = correctAnswersAmount >= GameConfig::Instance->Config.minimumAmountOfCorrectAnswersToWin;
    const bool isPerfect = correctAnswersAmount == kRoundsPerLevel;
    // The win test comes first, so a perfect count is shown as such only if it also reaches the
    // configured minimum.
    const Outcome outcome = !isWin ? Outcome::Lost : isPerfect ? Outcome::MaxResult : Outcome::Win;

    // A copy, since the view outlives the call and Rate, Replay and the analytics need it later.
    currentTaskInfo = taskInfo;
    OnPanelHidedCallback = isWin ? [] { GameManager::Instance->StartNextLevel(); } : Replay();
    SetCanvasSortOrder(kShownSortOrder);
    // CloseView fades the container and switches its input off; a fade still running would hide
    // the new result.
    container.StopTweens();
    container.SetAlpha(1);
    container.blocksRaycasts = true;

    levelDesctiption.SetText(
        fmt::format("{0} {1}", Translate(LocalizationKeys::Title_ResultType1View), taskInfo.Index + 1));
    answersAmount.SetText(
        fmt::format("{0} {1}/9", Translate(LocalizationKeys::MainDescription_ResultType1View), correctAnswersAmount));
    ResetStarAnimators();
    ShowLook(outcome);
    ShowButtons(outcome);
    ShowMascot(!isWin);
    PlaySound(isWin ? &SoundManager::winLevelSound : &SoundManager::loseLevelSound);
    CollectStars(isWin);
}

// Each star has a fill and a copy for the collecting animation. The copies may have been moved by
// the last run, so they are laid over their fills again, at scale 0 until the animation shows
// them. Each fill needs a copy at the same position in its list.
void ResultType1View::ResetStarAnimators() {
    for (size_t star = 0; star < panel.starFills.size(); ++star) {
        Node& fill = *panel.starFills[star];
        fill.StopTweens();
        fill.SetScale(0);

        Node& copy = *panel.starFillsForCollectAnimation[star];
        copy.StopTweens();
        copy.SetPosition(fill.Position());
        copy.SetSize(fill.Size());
        copy.SetAngle(fill.Angle());
        copy.SetScale(0);
        copy.SetActive(true);
    }
    // The burst of a perfect result stays as it ended until the next result, which starts without it.
    for (const std::vector<Node*>* burst : {&panel.starLines, &panel.starLineMasks}) {
        for (Node* node : *burst) {
            node->StopTweens();
            node->SetAlpha(0);
        }
    }
}

void ResultType1View::ShowLook(Outcome outcome) {
    bgImage.SetSprite(Sprite::Art(kLooks[static_cast<int>(outcome)].background));
    feedBackPanelImage.SetLook(static_cast<int>(outcome));
    SetStarsImages(outcome);
}

void ResultType1View::SetStarsImages(Outcome outcome) {
    const Look& look = kLooks[static_cast<int>(outcome)];
    for (const StarBG& star : panel.starBGs) {
        star.starImage.SetColor(look.starBG);
        star.starImage_fill.SetColor(look.starBG_fill);
    }
}

void ResultType1View::ShowButtons(Outcome outcome) {
    const bool isLost = outcome == Outcome::Lost;
    continueButton.SetActive(!isLost);
    // A plain win shows a small retry button, so continue moves aside to x = 150. A perfect result
    // has nothing to retry and keeps it at 0.
    continueButton.SetX(outcome == Outcome::Win ? kContinueBesideRetryX : 0);
    retryButton.SetActive(outcome == Outcome::Win);
    retryBigButton.SetActive(isLost);
    skipButton.SetActive(isLost && CanSkipCurrentLevel());

    likesBlock.SetActive(!isLost);
    // Rate swaps this block for the thanks, so both are put back for the new result.
    getLikeBlock.SetAlpha(1);
    getLikeBlock.interactable = true;
    panel.thanksBlock.SetAlpha(0);
}

// Sagewick comes to comfort a player who lost, and leaves a win to the stars.
void ResultType1View::ShowMascot(bool isLost) {
    sagewickAnimation.ClearTracks();
    sagewickAnimation.SetAlpha(0);
    if (!isLost) return;
    // The skeleton stays transparent for the 0.1 s until its animation begins.
    After(kMascotDelay, [this] {
        sagewickAnimation.SetAlpha(1);
        sagewickAnimation.Play("SagewickAnim/Animation");
    });
}

void ResultType1View::CollectStars(bool isWin) {
    const GameManager& game = *GameManager::Instance;
    // The stars of a level played without progress never reach the total.
    const int otherStars = std::max(0, game.countOfAllStars - game.currentCardStarsEarned);
    // The bar starts without this level's stars, so the animation can add them. Take a total of 25
    // with 3 earned now: 22 others, in a box that starts at 20 and holds 10, show 2/10, and the
    // haul brings 3 to those 2.
    const GiftBox box = ShowGiftProgress(otherStars);
    const StarHaul haul{game.currentCardStarsEarned, otherStars - box.StarsCollectedForActivation, box.Capacity};
    const bool opensBox = isWin && haul.FillsBox(game.currentCardStarsBefore);

    giftBarImage.SetActive(true);
    panel.earnedAmount.SetText("");
    // Input stays off until the animation has finished, so the player cannot leave before a filled
    // box opens.
    container.interactable = false;
    Animations::ShowLevelResultPanelAnimation(panel, isWin, haul, [this, box, opensBox] {
        container.interactable = true;
        if (opensBox) OpenGiftBox(box);
    });
}

GiftBox ResultType1View::ShowGiftProgress(int stars) {
    const GiftBox box = GiftBoxController::Instance->GetCurrentGiftBox(stars);
    const int inBox = stars - box.StarsCollectedForActivation;
    panel.progressAmount.SetText(fmt::format("{0}/{1}", inBox, box.Capacity));
    // The cast matters: in whole numbers 2 / 10 would be 0, and the bar would stay empty until the
    // box was full.
    panel.fillImage.SetFillAmount(static_cast<double>(inBox) / box.Capacity);
    return box;
}

void ResultType1View::OpenGiftBox(const GiftBox& box) {
    giftBarImage.SetActive(false);
    // The box is passed as it was before the new stars. Only when its view is done does
    // UpdateProgressBar count all stars, which may already belong to the next box.
    Views().giftBoxView->ShowView(box, [this] { UpdateProgressBar(); });
}

void ResultType1View::UpdateProgressBar() { ShowGiftProgress(GameManager::Instance->countOfAllStars); }

void ResultType1View::CloseView(Action onCompleteAction) {
    // Input goes first, so no button can be pressed while the panel is being hidden.
    container.SetInput(false);
    Animations::HideLevelResultPanelAnimation(panel, [this, onCompleteAction] {
        // The action does not wait for this fade; both start once the panel's own animation is
        // over.
        container.TweenAlpha(0, kFadeSeconds).Eased(Ease::Linear);
        sagewickAnimation.ClearTracks();
        Invoke(onCompleteAction);
    });
}

void ResultType1View::OnClickContinueButton() {
    container.interactable = false;  // it stays open through the queued popups, and must not be left twice
    // Logged on leaving rather than on showing, so that the player's rating in currentTaskInfo is
    // included.
    GameManager::Instance->LogEndLevelEvents(currentTaskInfo, CountsAsWin());

    if (currentTaskInfo.Index == kCategoryPromotionLevel && CountsAsWin()) {
        // The next step is handed to the promotion and runs when that closes, so the next level
        // does not start behind it. Index 5 is the sixth level.
        Views().categoryPromoteView->OnCloseAction = OnPanelHidedCallback;
        CloseView([] { Views().categoryPromoteView->ShowView(); });
        Views().mainView->UpdateListOfEvents();
    } else {
        AfterQueuedPopups([this] { CloseView(OnPanelHidedCallback); });
    }
}

void ResultType1View::OnClickRetryButton() {
    GameManager::Instance->LogEndLevelEvents(currentTaskInfo, CountsAsWin());
    // After a win the stored action would start the next level, so it is replaced before closing.
    OnPanelHidedCallback = Replay();
    CloseView(OnPanelHidedCallback);
}

void ResultType1View::OnClickSkipButton() {
    // The listed entry says Text for every level; only the level file knows it is a sound level.
    const bool isAudio = Views().gameView->type1LevelLogic->currentTask.Type() == TaskType::Sound;
    // The skip closes this view without OnPanelHidedCallback, which after a loss would replay the
    // level just skipped.
    Views().skipView->ShowView(isAudio, [this] { CloseView(); });
}

// The opinion goes into this view's copy, for the analytics, and into the game's list, where the
// level is found by its name.
void ResultType1View::Rate(LevelPassedState opinion) {
    currentTaskInfo.PassedState = opinion;
    for (TaskInfo& listed : GameManager::Instance->CurrentTaskInfos)
        if (listed.TaskName == currentTaskInfo.TaskName) listed.PassedState = opinion;
    // The thanks appear only after the buttons have faded out.
    Animations::HideCanvasGroupBlockByFade(getLikeBlock,
                                           [this] { Animations::ShowCanvasGroupBlockByFade(panel.thanksBlock); });
}

Action ResultType1View::Replay() const {
    // Reads currentTaskInfo when it runs, not when it is made, so a rating given in between goes
    // along with the replay.
    return [this] { GameManager::Instance->RestartLevel(currentTaskInfo); };
}

}  // namespace lumarix
