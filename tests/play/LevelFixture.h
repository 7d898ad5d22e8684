/*
 * Gives a play test a running game with a level open, along with short ways to its screen, its two
 * rings and the player's record. The accessors look their objects up again at each call, so they
 * follow the game from level to level, but they dereference without a check, so the game has to be
 * started first.
 */
#pragma once

#include <gmock/gmock.h>

#include "core/flow/GameManager.h"
#include "journeys/Journey.h"
#include "play/logic/Type1LevelLogicView.h"
#include "play/screen/GameView.h"
#include "shell/views/ViewsManager.h"

namespace lumarix {

/// A game that opens on a main level.
class LevelFixture : public Journey {
protected:
    static constexpr std::string_view kAnswer = "Type1LevelLogicView.OnAnswerButtonClicked";
    static constexpr std::string_view kBack = "Type1LevelLogicView.OnBackButtonClicked";
    static constexpr std::string_view kHint = "HintButtonHelper.OnClickUseHint";

    static GameView& Screen() { return *Views().gameView; }
    static Type1LevelLogicView& Logic() { return *Screen().type1LevelLogic; }
    static CarouselControl& Inner() { return Logic().board.innerCarousel; }
    static CarouselControl& Outer() { return Logic().board.outerCarousel; }
    // The key comes from the open level, so the same call means another card once the level
    // changes.
    static CardModelData& Card() { return Record().Cards[Logic().currentTaskInfo.TaskName]; }
    static int CurrentLevel() { return GameManager::Instance->CurrentLevelIndex; }

    void Open(const PlayerSavesData& record) {
        Give(record);
        Start();
        WaitForLevel();
    }

    void WaitForLevel() {
        ASSERT_TRUE(player->WaitUntil([this] { return player->CanTap(kAnswer); }));
        player->Wait(1);
    }

    /// Puts a level of the test's own in the place of the open one.
    void Replace(const Task& task) {
        // A copy, so that nothing the set-up does to the member can alter the argument.
        const TaskInfo taskInfo = Logic().currentTaskInfo;
        Screen().SetupLevelView(LevelType::Type1, task, taskInfo, Card());
        Screen().ShowView(false);
    }

    void TapCell(CarouselItem* cell) {
        player->TapAt(cell->Root().WorldCentre());
        player->Wait(1);
    }
};

}  // namespace lumarix
