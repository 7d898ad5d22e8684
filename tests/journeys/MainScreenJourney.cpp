/*
 * Plays the main screen through a simulated player and checks what can be tapped, what the map
 * costs and what is sent out. The tests start from a saved record, and those about the map itself
 * load without a network, so that it stays in front. Several then replace the campaign of the
 * running game and rebuild the map, which gives them a length and a position that no short record
 * could. From there they tap through the player or call the map controller directly, and read the
 * outcome from the views, the record and the outbox.
 */
#include "core/flow/GameManager.h"
#include "core/model/StoredDate.h"
#include "journeys/Journey.h"
#include "shell/main/MainView.h"
#include "shell/map/MapController.h"
#include "shell/views/ViewsManager.h"

namespace lumarix {
namespace {

using namespace std::chrono_literals;
using testing::IsEmpty;

constexpr Vec2 kMiddle = {kCanvasSize.x / 2, kCanvasSize.y / 2};

// Counts the node itself and, by recursion, its whole subtree, so a node without children gives 1.
// The sum serves as the measure of what the map costs.
int CountItems(const Node& node) {
    int count = 1;
    for (const Node* child : node.Children()) count += CountItems(*child);
    return count;
}

class MainScreenJourney : public Journey {
protected:
    static MapController& Map() { return *Views().mainView->mapController; }

    /// Starts offline, which leaves the player on the map whatever the record says.
    void StartOffline(const PlayerSavesData& record) {
        // The record goes in before the launch, and the network goes down after it but before
        // loading ends, so loading finishes offline. That brings up the message closed below,
        // which would otherwise lie over the map and take the taps of the test.
        Give(record);
        Launch();
        player->SetNetwork(false);
        WaitUntilLoaded();
        player->TapWhenReady("MessageView.OnClickCloseButton");
        WaitForClosed("MessageView");
        player->Wait(1);
    }

    /// Gives the running game a campaign of that many levels, and puts the player on one of them.
    static void SetCampaign(int levelCount, int current) {
        GameManager& game = *GameManager::Instance;
        game.CurrentTaskInfos.clear();
        // Levels count from 0, so a campaign of 10 holds 0 to 9. The current index may equal the
        // count, which puts the player on the icon after the last level.
        for (int index = 0; index < levelCount; ++index)
            game.CurrentTaskInfos.push_back(TaskInfo::For(index, LocalizationType::EN, index));
        game.CurrentLevelIndex = current;
        // Comes last, because the map has to be built from the new list and index.
        Map().Construct();
    }
};

TEST_F(MainScreenJourney, OnlyATapOnAnOpenIconStartsItsLevel) {
    StartOnMap(RecordAfter(4));

    // With four levels done the player stands on icon 4, so icon 5 is still locked and its tap
    // must do nothing.
    player->Tap("LevelIcon.Click:5");
    // The drag begins in the middle of the canvas, where the current icon stands. Taken for a tap
    // it would open the game within the three seconds that follow.
    player->Drag(kMiddle, kMiddle + Vec2{0, -1200}, 0.3);
    player->Wait(3);
    EXPECT_FALSE(player->Sees("GameView"));
    EXPECT_FALSE(player->CanTap("LevelIcon.Click:4")) << "a drag from the current icon scrolls the map";

    player->TapWhenReady("LevelIcon.Click:1");
    WaitFor("GameView");
}

TEST_F(MainScreenJourney, TheMapCostsTheSameHoweverLongItIs) {
    StartOffline(RecordAfter(4));
    SetCampaign(100, 55);
    player->Wait(2);
    const int itemsOfShortMap = CountItems(Map().Root());
    const size_t cards = Record().Cards.size();

    SetCampaign(5000, 5000);
    EXPECT_TRUE(player->CanTap("LevelIcon.Click:5000")) << "the icon beyond the last level";
    // Steps from 4995 down by 130, so the last stop is 4995 - 38 * 130 = 55. That is the level on
    // which the short map was counted, which makes the two counts comparable.
    for (int level = 4995; level > 0; level -= 130) {
        Map().SnapTo(level);
        player->Wait(0.5);
        ASSERT_TRUE(player->CanTap("LevelIcon.Click:" + std::to_string(level)));
    }
    player->Wait(2);

    EXPECT_LE(CountItems(Map().Root()), itemsOfShortMap);
    EXPECT_EQ(Record().Cards.size(), cards) << "looking at a level does not count as reaching it";
}

TEST_F(MainScreenJourney, TheRocketHoldsInputAndTheActionUntilItHasLanded) {
    StartOffline(RecordAfter(4));
    SetCampaign(10, 8);
    const struct {
        int level;
        bool isRetry;
        int runsAtOnce;
        bool flies;
    } cases[] = {{8, false, 1, false}, {9, true, 1, true}, {10, false, 0, true}};

    for (const auto& [level, isRetry, runsAtOnce, flies] : cases) {
        SCOPED_TRACE(level);
        GameManager::Instance->CurrentLevelIndex = level;
        Map().SnapTo(level);
        int runs = 0;
        Map().TryStartRocketAnimation([&runs] { ++runs; }, isRetry);
        // At 1.7 seconds a flight is still under way, and 0.2 seconds later it must be over. A
        // change to the length of the flight has to move both waits.
        player->Wait(1.7);
        EXPECT_EQ(runs, runsAtOnce);
        EXPECT_EQ(player->CanTap("MainView.OnTab2Clicked"), !flies);
        player->Wait(0.2);
        EXPECT_EQ(runs, 1);
        EXPECT_TRUE(Views().mainView->IsActiveInput());
        EXPECT_TRUE(Map().IsRocketOnCurrentLevel());
    }
}

TEST_F(MainScreenJourney, ATabCoversTheMapAndOnlyTheWayBackIsReported) {
    StartOffline(RecordAfter(4));
    // Empties the outbox of what the start sent, so that the analytics checked below come from the
    // tabs alone.
    player->TakeOutbox();
    player->Tap("MainView.OnTab1Clicked");

    for (const auto& [tab, hasTopBar] : {std::pair{"2", false}, {"3", false}, {"4", true}}) {
        player->Tap(std::string("MainView.OnTab") + tab + "Clicked");
        EXPECT_EQ(player->CanTap("MainView.OnBuyCoinsClicked"), hasTopBar) << tab;
        EXPECT_FALSE(player->CanTap("LevelIcon.Click:4")) << tab;
    }
    EXPECT_THAT(Sent("analytics"), IsEmpty());

    player->Tap("MainView.OnTab1Clicked");
    EXPECT_TRUE(player->CanTap("LevelIcon.Click:4"));
    EXPECT_THAT(Sent("analytics"), testing::SizeIs(1));
}

TEST_F(MainScreenJourney, CategoriesOpenWithTheSeventhCard) {
    for (const auto& [cards, isOpen] : {std::pair{6, false}, {7, true}}) {
        StartOffline(RecordAfter(cards));
        player->Tap("MainView.OnTab2Clicked");
        EXPECT_EQ(player->CanTap("EventBlock.OnEventButtonClick:0"), isOpen) << cards << " cards";
    }
}

TEST_F(MainScreenJourney, TheWheelButtonCountsDownAndComesBack) {
    PlayerSavesData record = RecordAfter(4);
    // The stored text is a number of spins and a local date, split by a semicolon. The extra 50
    // seconds let loading take a while before 04:05 turns into 04:04, and the check leaves out the
    // seconds because they keep moving.
    record.SpinWheelDatetime = "6;" + StoredDate::Local(kDefaultStart + 4h + 5min + 50s);
    StartOffline(record);
    EXPECT_TRUE(player->Reads("04:05:"));

    // Five hours lead past the end of the cycle, and the wait of just over a second gives the
    // button time to renew its text.
    player->Jump(5h);
    player->Wait(1.1);
    EXPECT_FALSE(player->Reads("04:05:"));
    EXPECT_EQ(Views().mainView->Find<Label>("spinsCount").Text(), "6");
}

TEST_F(MainScreenJourney, AMalformedWheelCycleIsAFreshOne) {
    // The first text has no date at all, the second has both parts but neither can be read. Both
    // must end in the six spins of a new cycle.
    for (const char* cycle : {"6", "six;soon"}) {
        PlayerSavesData record = RecordAfter(4);
        record.SpinWheelDatetime = cycle;
        StartOffline(record);
        EXPECT_EQ(Views().mainView->Find<Label>("spinsCount").Text(), "6") << cycle;
    }
}

}  // namespace
}  // namespace lumarix
