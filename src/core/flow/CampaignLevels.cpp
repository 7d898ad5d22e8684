/*
 * Starts a campaign level by its index in the current list and fetches some of the next ones in
 * advance. StartLevel hands the task to the loader, or shows a message when the index is outside
 * the list. On success the card's hearts are refilled if need be, the game view is set up and
 * shown, and the download ahead is considered. The click handler and the later steps share their
 * state through GameManager's flags.
 */
#include "core/flow/CampaignLevels.h"

#include <algorithm>

#include "core/flow/GameConfig.h"
#include "core/flow/GameManager.h"
#include "core/flow/LevelAnalytics.h"
#include "core/flow/LevelLoader.h"
#include "core/flow/SavesController.h"
#include "core/model/LevelType.h"
#include "engine/Log.h"
#include "play/screen/GameView.h"
#include "shell/popups/MessageView.h"
#include "shell/sound/SoundManager.h"
#include "shell/views/ViewsManager.h"

namespace lumarix::CampaignLevels {
namespace {

void PreDownloadAfter(const TaskInfo& started) {
    constexpr int kLevelsAhead = 5;
    const GameManager& game = *GameManager::Instance;
    const Config& config = GameConfig::Instance->Config;
    // Counts the current level too: with 100 levels and index 97 it is 3, for 97, 98 and 99.
    const int levelsFromCurrent = static_cast<int>(game.CurrentTaskInfos.size()) - game.CurrentLevelIndex;
    // Nothing is fetched until the built-in levels run short: with 50 of them and a distance of
    // 10, it begins at Index 40.
    if (started.Index < config.countOfLevelsForBaseVersion - config.howManyLevelsPreDownload) return;
    if (levelsFromCurrent <= config.howManyLevelsPreDownload) return;

    const auto next = game.CurrentTaskInfos.begin() + game.CurrentLevelIndex + 1;
    // The current level is taken off the count, so the range cannot pass the end of the list. At
    // index 97 of 100 it holds 98 and 99; at index 50 it holds the five from 51 to 55.
    LevelLoader::PreDownload({next, next + std::min(kLevelsAhead, levelsFromCurrent - 1)});
}

void StartGameView(const TaskInfo& taskInfo, const Task& currentTask, CardModelData& card) {
    GameView& gameView = *Views().gameView;
    SavesController::SaveCardModel(card, [&card] { card.FreePromptCount = 0; });
    gameView.SetupLevelView(LevelType::Type1, currentTask, taskInfo, card);
    gameView.ShowView(GameManager::Instance->isLevelStartedFromButton);
    LevelAnalytics::LogLevelActivated(taskInfo);
    PreDownloadAfter(taskInfo);
}

void OnSuccess(const TaskInfo& taskInfo, const Task& currentTask) {
    CardModelData& card = GameManager::Instance->GetCardModelByTaskInfo(taskInfo);
    // A round left open with no hearts gets the full number back before the view is set up from
    // the card.
    if (card.HasOpenRound() && card.Hearts == 0)
        SavesController::SaveCardModel(card, [&card] { card.Hearts = GameConfig::Instance->Config.baseHealth; });
    StartGameView(taskInfo, currentTask, card);
}

}  // namespace

void OnLevelButtonClick(int id, bool isBlocked) {
    // Checked before anything else, since the load in progress will still read
    // isLevelStartedFromButton when its view is shown.
    if (LevelLoader::IsLoading()) return;

    GameManager& game = *GameManager::Instance;
    Log::Info("ON_LEVEL_BUTTON_CLICK");
    game.isLevelStartedFromButton = true;
    SoundManager::Instance->PlayClickSound();
    // A blocked level opens only in test mode on a test device, and then isBlocked makes it run
    // without progress.
    if (!isBlocked || (game.isTestMode && game.IsTestDevice())) StartLevel(id, isBlocked);
}

void StartLevel(int levelIndex, bool withoutProgress) {
    Log::Info("Level start with index {0}", levelIndex);
    GameManager& game = *GameManager::Instance;
    game.isLevelUnique = false;
    game.isLevelInTestMode = withoutProgress;
    // With 100 levels, 99 is the last valid index, and 100 brings up the message.
    if (levelIndex < 0 || levelIndex >= std::ssize(game.CurrentTaskInfos)) {
        Log::Info("This id no in schema need to show messagePopup");
        Views().messageView->ShowView(MessageType::LastLevel);
        LevelAnalytics::LogAllLevelsAchieved(levelIndex);
        return;
    }

    // A start while another runs is dropped by the loader's handle.
    const TaskInfo& taskInfo = game.CurrentTaskInfos[levelIndex];
    LevelLoader::Load({.taskInfo = taskInfo,
                       .announcement = "LEVEL STARTING",
                       .isBuiltIn = taskInfo.Index < GameConfig::Instance->Config.countOfLevelsForBaseVersion,
                       .onSuccess = OnSuccess});
}

}  // namespace lumarix::CampaignLevels
