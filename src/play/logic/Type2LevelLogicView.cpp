/*
 * Plays the levels of an event, where a win moves that event's counter on by one. EndLevel stores
 * amountOfCorrectAnswers before RecordResult, which passes the event index to OnGameFinished;
 * ShowResult then closes the level and shows the same count.
 */
#include "play/logic/Type2LevelLogicView.h"

#include "core/flow/GameConfig.h"
#include "core/flow/GameManager.h"
#include "core/flow/SavesController.h"
#include "engine/Log.h"
#include "events/categories/CategoryDetailView.h"
#include "play/results/ResultType2View.h"
#include "shell/views/ViewsManager.h"

namespace lumarix {

Type2LevelLogicView::Type2LevelLogicView(GameView& gameView)
    : LivesLevelLogicView("Type2LevelLogicView", gameView, kShortFinishDelay) {}

void Type2LevelLogicView::RecordResult(const std::vector<int>&) {
    if (GameManager::Instance->isTestMode) return;
    currentCardModel.FreePromptCount = 0;
    OnGameFinished(Views().categoryDetailView->currentEventIndex);
}

void Type2LevelLogicView::ShowResult() {
    CloseLevelView([this] {
        Views().resultType2View->ShowView(Views().categoryDetailView->currentEventIndex, amountOfCorrectAnswers);
        Views().categoryDetailView->SetLevelsState();
    });
}

void Type2LevelLogicView::OnGameFinished(int currentEventIndex) {
    Log::Info("OnGameFinished");
    currentTaskInfo.Progress = ProgressOf(amountOfCorrectAnswers);
    currentTaskInfo.PassedState = LevelPassedState::WithoutLike;
    // Below the winning count only currentTaskInfo has changed; the player's record stays as it
    // was.
    if (amountOfCorrectAnswers < GameConfig::Instance->Config.minimumAmountOfCorrectAnswersToWin) return;

    PlayerSavesData& record = SavesController::playerSavesData;
    // An event already complete is not counted further, though the update at the end still runs.
    // An index outside the record makes at() throw.
    if (record.EventsIsComplete.at(currentEventIndex) != 1) {
        ++record.Events.at(currentEventIndex);
        SavesController::SavePlayerData(true);
    }
    GameManager::Instance->TryToUpdateUserSaves({}, false);
}

}  // namespace lumarix
