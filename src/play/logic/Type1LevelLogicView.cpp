/*
 * Plays campaign and unique levels, adding energy, stars, counters and saved lives to the shared
 * course of a level. OnSetUp sets the lives and may place energy; OnEntryStarted resets the
 * counters and starts the timer, which OnExitStarted stops. A finished level goes through
 * RecordResult to ShowResult, while SkipQuestion closes the level and ends in OnGameSkipped, which
 * starts the next one. These steps share currentCardModel as a working copy, and isSandbox keeps
 * replays from rewriting the card's rounds.
 */
#include "play/logic/Type1LevelLogicView.h"

#include "core/flow/GameConfig.h"
#include "core/flow/GameManager.h"
#include "core/flow/SavesController.h"
#include "events/calendar/CalendarEventsController.h"
#include "events/calendar/map/CalendarEventRewardView.h"
#include "events/notices/RateView.h"
#include "events/wheel/SpinWheelView.h"
#include "play/results/ResultType1View.h"
#include "play/screen/GameView.h"
#include "shell/views/ViewsManager.h"

namespace lumarix {

namespace {

constexpr double kFinishDelay = 1;
/// Nobody is to lose the very first level, nor a unique one, which shares its index.
constexpr int kFirstLevelLives = 100;
constexpr int kLastOpeningLevel = 3;

const Config& Tuning() { return GameConfig::Instance->Config; }

bool IsWin(int pairs) { return pairs >= Tuning().minimumAmountOfCorrectAnswersToWin; }

bool IsEventRunning() { return CalendarEventsController::Instance->isCalendarEventActive; }

bool IsEnergyFull() { return SavesController::playerSavesData.Energy >= Tuning().baseEnergy; }

}  // namespace

Type1LevelLogicView::Type1LevelLogicView(GameView& gameView)
    : LivesLevelLogicView("Type1LevelLogicView", gameView, kFinishDelay) {}

void Type1LevelLogicView::SkipQuestion() {
    // A second press while the level is closing returns at once; OnSetUp clears the flag for the
    // next level.
    if (std::exchange(isSkipped, true)) return;
    // Copied now, because closing clears the board before the callback runs.
    const std::vector<int> found = board.GetIndexesOfCorrectAnswers();
    CloseLevelView([this, found] { AskForReviewThen(true, [this, found] { OnGameSkipped(found); }); });
}

void Type1LevelLogicView::AddHeart(int heartAmount) {
    LivesLevelLogicView::AddHeart(heartAmount);
    level_has_additional_hearts = 1;
}

void Type1LevelLogicView::OnSetUp() {
    isSkipped = false;
    PrepareHealth();
    PlaceEnergy();
}

void Type1LevelLogicView::OnEntryStarted() {
    // Assigns to the LevelCounters base alone, so the rest of the view is untouched. The category
    // is among the fields reset and has to be set afterwards.
    static_cast<LevelCounters&>(*this) = {};
    level_category = currentTask.Info;
    timer.Restart();

    progress.OnAnswersAnimation(PairsFound(), true);
    stars.SetStarsAnimation(PairsFound(), true);
    stars.FadeIn();
}

void Type1LevelLogicView::OnExitStarted() {
    timer.Stop();
    // Whole seconds, cut and not rounded: 12.9 gives 12.
    level_engagement_time = static_cast<int>(timer.Seconds());
    stars.FadeOut();
}

void Type1LevelLogicView::OnPairJudged(bool isRight) {
    CountPair(isRight);
    if (!isRight) return;
    CollectEnergy(*board.innerCarousel.CurrentItem);
    stars.SetStarsAnimation(PairsFound(), false);
}

void Type1LevelLogicView::SaveLostLife() {
    // The card's own lives go before the extra ones, which serve every level.
    const int ownLives = currentHealth - SavesController::playerSavesData.ExtraHearts;
    // currentHealth is already lowered. With 2 extra hearts, a fall to 4 lives stores 2 on the
    // card, while a fall to 1 gives -1 and takes an extra heart instead.
    if (ownLives < 0)
        SavesController::AddExtraHearts(-1);
    else
        currentCardModel.Hearts = ownLives;
    SavesController::SaveCardModel(currentCardModel);
}

void Type1LevelLogicView::RecordResult(const std::vector<int>& indexesOfCorrectAnswers) {
    GameManager& game = *GameManager::Instance;
    if (game.isLevelUnique || game.isLevelInTestMode) return;

    const int count = std::ssize(indexesOfCorrectAnswers);
    // Read before SaveRounds can overwrite the card's rounds.
    game.currentCardStarsBefore = game.GetCountOfStarsForCard(currentCardModel);
    game.currentCardStarsEarned = game.ConvertCorrectAnswersToStars(count);
    // A win replaces the saved rounds only when it beats them: with 7 on the card, another 7
    // changes nothing, and 8 is saved if it is enough to win.
    if (!isSandbox && IsWin(count) && count > currentCardModel.CountOfCompleteRounds()) {
        currentCardModel.IsLucrative = false;
        currentCardModel.IsSkiped = false;
        SaveRounds(indexesOfCorrectAnswers);
    }
    currentTaskInfo.PassedState = LevelPassedState::WithoutLike;
    game.OnLevelPassed(currentTaskInfo, IsWin(count));
}

void Type1LevelLogicView::ShowResult() {
    if (GameManager::Instance->isLevelUnique) {
        Views().spinWheelView->SetCanvasSortOrder(1);
        return gameView.CloseView(false);
    }
    CloseLevelView([this] {
        AskForReviewThen(!isSandbox && IsWin(amountOfCorrectAnswers),
                         [this] { Views().resultType1View->ShowView(amountOfCorrectAnswers, currentTaskInfo); });
    });
}

void Type1LevelLogicView::Leave() {
    GameManager& game = *GameManager::Instance;
    // Only the current level, and only up to index 3, is swapped for another. With
    // CurrentLevelIndex at 3, leaving level 3 skips it, while leaving a replay of level 1 just
    // closes the view.
    if (game.CurrentLevelIndex > kLastOpeningLevel || currentTaskInfo.Index != game.CurrentLevelIndex)
        return gameView.CloseView(false);

    // A newcomer who does not like a level is given another, instead of a map with nothing on it yet.
    game.SkipNextLevel();
    game.StartNextLevelOnBackButton();
}

void Type1LevelLogicView::PrepareHealth() {
    const bool isFirst = currentTaskInfo.Index == 0;
    SetHealth(isFirst ? kFirstLevelLives : GameManager::Instance->GetCountOfHeartsForLevel(currentCardModel));
}

void Type1LevelLogicView::PlaceEnergy() {
    const int index = currentTaskInfo.Index;
    // lastPlayedLevelIndex starts at 0 and the comparison is strict, so level 0 carries no energy.
    const bool isNewGround = index > lastPlayedLevelIndex && index >= GameManager::Instance->CurrentLevelIndex;
    if (!IsEventRunning() || IsEnergyFull() || !isNewGround) return;
    lastPlayedLevelIndex = index;
    board.innerCarousel.SetupEnergyOnCarousel();
}

void Type1LevelLogicView::CollectEnergy(CarouselItem& cell) {
    if (!IsEventRunning() || !cell.IsEnergy()) return;
    if (!IsEnergyFull()) {
        SavesController::AddEnergy(1);
        // Checked again after the addition, so the restored view is shown only for the unit that
        // fills the store. With energy already full, the cell is still emptied below but adds
        // nothing.
        if (IsEnergyFull()) GameManager::Instance->WaitAndShowEnergyRestoredView();
    }
    cell.RemoveEnergy();
    Views().calendarEventRewardView->ShowView(CalendarEventLevelRewardType::Energy);
}

void Type1LevelLogicView::SaveRounds(const std::vector<int>& indexesOfCorrectAnswers) {
    SavesController::SaveCardModel(currentCardModel, [&] {
        // The rounds are replaced, not merged: a round missing from the list is cleared.
        currentCardModel.IsRoundComplete.assign(kRoundsPerLevel, 0);
        for (const int pair : indexesOfCorrectAnswers) currentCardModel.MarkRoundAsComplete(pair);
    });
    currentTaskInfo.Progress = ProgressOf(std::ssize(indexesOfCorrectAnswers));
}

void Type1LevelLogicView::OnGameSkipped(const std::vector<int>& indexesOfCorrectAnswers) {
    GameManager& game = *GameManager::Instance;
    if (game.isLevelInTestMode) return gameView.CloseView(true);

    // Equality passes here, unlike in RecordResult, so a skip that found nothing new is still
    // marked: 4 pairs against 4 saved rounds sets IsSkiped.
    if (!isSandbox && std::ssize(indexesOfCorrectAnswers) >= currentCardModel.CountOfCompleteRounds()) {
        currentCardModel.IsSkiped = true;
        SaveRounds(indexesOfCorrectAnswers);
    }
    currentTaskInfo.PassedState = LevelPassedState::Skipped;
    game.OnLevelPassed(currentTaskInfo, true);
    game.LogEndLevelEvents(currentTaskInfo, true);
    game.StartNextLevel();
}

void Type1LevelLogicView::AskForReviewThen(bool isDeserved, Action next) const {
    // The prompt holds next back until it is done with, and the guard drops next if the level
    // owner is replaced meanwhile. Otherwise next runs at once.
    if (isDeserved && currentTaskInfo.Index == Tuning().levelIndexForShowingRateUsPopup)
        Views().rateView->ShowView(level->Guarded(std::move(next)));
    else
        next();
}

}  // namespace lumarix
