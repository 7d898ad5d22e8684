// The road from a tap to a level on the screen, and from its result to the next.
#include "app/Adapters.h"
#include "core/flow/GameManager.h"
#include "engine/Files.h"
#include "engine/Json.h"
#include "journeys/Journey.h"
#include "play/logic/Type1LevelLogicView.h"
#include "play/screen/GameView.h"
#include "services/content/LevelCache.h"

namespace lumarix {
namespace {

using testing::Contains;
using testing::HasSubstr;

// Valid JSON of a known type, so it is the lack of pairs that makes the level unplayable and not
// the reading of the file.
constexpr std::string_view kLevelWithoutPairs = R"({"type": "Text", "questionItemArray": []})";

class LevelStart : public Journey {
protected:
    static const TaskInfo& Level(int index) { return GameManager::Instance->CurrentTaskInfos.at(index); }
    static std::filesystem::path CachedFile(int index) {
        return LevelCache::GetPathToTaskInPersistentDataPath(Level(index).TaskId, "EN");
    }

    // Waits a fixed time and does not ask for the level to open, because several tests expect that
    // it stays shut.
    void TapLevel(int index) {
        player->TapWhenReady(fmt::format("LevelIcon.Click:{0}", index));
        player->Wait(3);
    }

    void WinAndContinue() {
        GameManager::Instance->OnSpinWheelShownAtStart = {};  // or the first result would bring out the wheel
        Answer(kRoundsPerLevel);
        player->TapWhenReady("ResultType1View.OnClickContinueButton");
    }
};

TEST_F(LevelStart, TheNextFiveLevelsAreFetchedAheadAndAnyOtherNeedsTheNetwork) {
    StartOnMap(RecordAfter(11));
    // Level 11 is the next to play. It and the five after it, 12 to 16, must be on the device, and
    // 17 must not.
    for (int index = 11; index <= 17; ++index)
        EXPECT_EQ(std::filesystem::exists(CachedFile(index)), index < 17) << index;

    player->SetNetwork(false);
    // Level 9 is already won and so was not fetched ahead, which leaves the network as its only
    // source.
    TapLevel(9);
    WaitFor("MessageView");
    player->TapWhenReady("MessageView.OnClickCloseButton");
    WaitForClosed("MessageView");
    EXPECT_FALSE(player->Sees("GameView"));

    player->SetNetwork(true);
    TapLevel(9);
    EXPECT_TRUE(player->Sees("GameView"));
    EXPECT_FALSE(player->Sees("LoadingView"));
}

TEST_F(LevelStart, AnUnplayableFileStartsNothingUntilItIsListedAsBroken) {
    StartOnMap(RecordAfter(11));
    const auto spoilAndTap = [this] {
        // The level was fetched ahead, so this replaces a good file with one that cannot be
        // played.
        ASSERT_TRUE(WriteFile(CachedFile(11), kLevelWithoutPairs));
        TapLevel(11);
    };
    spoilAndTap();
    EXPECT_FALSE(player->Sees("GameView"));
    EXPECT_THAT(player->Errors(), Contains(HasSubstr("cannot be played")));

    player->SetRemote("Orvell_BrokenQuestions", "1," + Level(11).TaskId);
    player->Jump(std::chrono::hours(13));  // the configuration is not fetched more often
    // Give turns the record into text before the running game quits, so its own record can be
    // handed on to the next launch.
    StartOnMap(Record());
    // Now that the level is listed as broken, the spoilt file has been replaced by a fresh one.
    EXPECT_NE(ReadFile(CachedFile(11)), kLevelWithoutPairs);

    // Spoilt again in the same launch, the file must stay as it is.
    spoilAndTap();
    EXPECT_EQ(ReadFile(CachedFile(11)), kLevelWithoutPairs) << "a level is refreshed once for each launch";
}

TEST_F(LevelStart, AFileWithoutNineDifferentTitlesLeavesThePlayerOnTheMap) {
    StartOnMap(RecordAfter(11));
    Json repeated = Json::parse(ReadFile(CachedFile(11)).value());
    // Copied before the first change, so that each file has one defect only: nine pairs with a
    // title twice, or 9 - 1 = 8 pairs.
    Json fewer = repeated;
    repeated["questionItemArray"][1]["title"] = repeated["questionItemArray"][0]["title"];
    fewer["questionItemArray"].erase(0);

    for (const auto& [spoilt, defect] : {std::pair{repeated.dump(), "is repeated"}, {fewer.dump(), "has 8 pairs"}}) {
        ASSERT_TRUE(WriteFile(CachedFile(11), spoilt));
        TapLevel(11);
        EXPECT_FALSE(player->Sees("GameView")) << defect;
        EXPECT_THAT(player->Errors(), Contains(HasSubstr(defect)));
        // The icon has to take taps again, or the failed start would leave the map blocked.
        EXPECT_TRUE(player->CanTap("LevelIcon.Click:11")) << defect;
    }
}

TEST_F(LevelStart, TheTenthWinIsAMilestone) {
    Give(RecordAfter(9));
    Start();
    // Throws away what the launch sent, so that only the win is counted below.
    player->TakeOutbox();
    WinAndContinue();
    player->Wait(10);
    const auto sent = player->TakeOutbox();
    EXPECT_EQ(std::ranges::count(sent, "level_achieved_10", &OutboxEntry::name), 3);
    // Ten levels with three stars each.
    EXPECT_EQ(GameManager::Instance->countOfAllStars, 30);
    EXPECT_TRUE(player->Sees("GameView"));
}

TEST_F(LevelStart, TheCardThatUnlocksTheEventsBringsTheirNoticeInPlaceOfALevel) {
    // The win that follows is the fortieth.
    Give(RecordAfter(39));
    Start();
    WinAndContinue();
    WaitFor("EventUnlockView");
    // Leaves time for a level that would open late, behind the notice.
    player->Wait(3);
    EXPECT_FALSE(player->Sees("GameView"));
}

TEST_F(LevelStart, AStartDuringADownloadSetsItsFlagsAndTellsOfTheLastLevelButStartsNothing) {
    StartOnMap(RecordAfter(11));
    // TapLevel waits 3 s itself, so a delay of 4 keeps the download running when it returns. Level
    // 9 is not on the device and has to be fetched.
    player->game.adapters->network.interfere = [](const HttpRequest&) { return Network::Fault{.delay = 4}; };
    TapLevel(9);
    GameManager& game = *GameManager::Instance;
    ASSERT_TRUE(game.handleStartLevelCoroutine.IsRunning());
    // Set by hand, so that the check below can see the start clear it even though the start is
    // dropped.
    game.isLevelUnique = true;
    game.StartLevel(12, true);
    EXPECT_FALSE(game.isLevelUnique);
    EXPECT_TRUE(game.isLevelInTestMode);

    // Called only to empty the outbox before the next start.
    Sent("analytics");
    // The number of levels is one past the last index, which asks for a level after the last.
    game.StartLevel(std::ssize(game.CurrentTaskInfos), false);
    EXPECT_FALSE(game.isLevelInTestMode);
    EXPECT_THAT(Sent("analytics"), Contains("all_level_achievement"));
    WaitFor("MessageView");
    // The first download was not disturbed and still brings its level.
    WaitFor("GameView");
    EXPECT_EQ(Views().gameView->type1LevelLogic->currentTaskInfo.Index, 9) << "the second start was dropped";
}

TEST_F(LevelStart, AfterTheLastLevelComesAMessage) {
    const PlayerSavesData record = RecordAfter(2);
    Give(record);
    // Launch runs no frame, so the scheme can be exchanged before the game reads it. The new one
    // lists a single level, already won, and nothing is left to play.
    Launch();
    player->SetRemote(
        "Orvell_LevelsScheme_EN_US_v2",
        fmt::format(R"({{"levelsSchemeVersion": "short", "taskNameArray": ["{0}"]}})", record.Cards.begin()->first));
    WaitFor("MessageView");
    EXPECT_THAT(Sent("analytics"), Contains("all_level_achievement"));
    EXPECT_EQ(Record().LevelsSchemeVersionAtFirstStart, "short");
}

}  // namespace
}  // namespace lumarix
