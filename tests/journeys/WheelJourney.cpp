/*
 * Plays the spin wheel from the map and checks the payouts, the way out and the return of the
 * spins. The cycle text in the player's record ties the steps together: OpenRiggedWheel writes it,
 * Cycle parses it back, and Spin watches its count to learn when a spin has been booked. Leave
 * answers yes to a question of giving up and waits until that view has closed.
 */
#include "app/Adapters.h"
#include "core/flow/GameManager.h"
#include "events/wheel/UniqueLevelView.h"
#include "events/wheel/WheelCycle.h"
#include "journeys/Journey.h"

namespace lumarix {
namespace {

using namespace std::chrono_literals;

constexpr std::string_view kSpin = "SpinWheelView.OnSpinButtonClicked";
constexpr std::string_view kClose = "SpinWheelView.OnCloseButtonClicked";

class WheelJourney : public Journey {
protected:
    static WheelCycle Cycle() { return WheelCycle::Parse(Record().SpinWheelDatetime); }

    /// In test mode each spin lands on the segment numbered as the spins already done.
    void OpenRiggedWheel(int spinsDone) {
        PlayerSavesData record = RecordAfter(4);
        // The reset lies an hour after the default start, so the cycle written here is still
        // running when the wheel opens.
        record.SpinWheelDatetime = WheelCycle{spinsDone, kDefaultStart + 1h}.ToText();
        StartOnMap(record);
        GameManager::Instance->isTestMode = true;
        player->Tap("MainView.OnSpinWheelClicked");
    }

    void Spin() {
        const int before = Cycle().spinsDone;
        player->TapWhenReady(kSpin);
        // The second tap and the one on the close button come while the wheel is turning and must
        // do nothing. Had the second tap counted as a spin, the final check would find two more
        // instead of one.
        player->Tap(kSpin);
        player->Tap(kClose);
        ASSERT_TRUE(player->WaitUntil([&] { return Cycle().spinsDone > before; }));
        player->Wait(4.2);
        ASSERT_EQ(Cycle().spinsDone, before + 1);
    }

    void Leave(std::string_view view) {
        player->TapWhenReady(fmt::format("{0}.OnYesButtonClicked", view));
        WaitForClosed(view);
    }
};

TEST_F(WheelJourney, ACyclePaysEachPrizeOnceDoubledByTheMultiplier) {
    OpenRiggedWheel(0);
    player->game.adapters->notifications.permission = PermissionStatus::Denied;
    const PlayerSavesData before = Record();
    Spin();
    EXPECT_NEAR(ToSeconds(Cycle().resetTime - Clock::Now()), 15 * 60, 5);
    Spin();
    player->TapWhenReady("UniqueLevelView.OnCrossButtonClicked");
    Leave("UniqueLevelExitView");
    // Starts at 2 because two spins are done: the first paid its prize, and the second landed on
    // the unique level, which was turned down.
    for (int spin = 2; spin < kSpinsPerCycle; ++spin) Spin();
    EXPECT_TRUE(player->Reads("60")) << "the doubled jackpot doubles again once it is won";

    player->TapWhenReady("NotificationPopupView.OnExitButtonClick");
    player->TapWhenReady(kClose);
    WaitForClosed("SpinWheelView");
    // After a relaunch the sums compared are the saved ones.
    Start();
    // The gain is 40 coins in all, so the 60 read above is what the wheel shows next and not a
    // payment.
    EXPECT_EQ(Record().Coins, before.Coins + 10 + 30);
    EXPECT_EQ(Record().Hints, before.Hints + 2);
    EXPECT_EQ(Record().ExtraHearts, before.ExtraHearts + 2);
}

TEST_F(WheelJourney, TheUniqueLevelStaysInSightUnderTheQuestionOfGivingItUp) {
    // With one spin already done, the next one lands on segment 1, the unique level.
    OpenRiggedWheel(1);
    Spin();
    player->TapWhenReady("UniqueLevelView.OnCrossButtonClicked");
    ExpectTheCardStaysUnder("UniqueLevelExitView", *Views().uniqueLevelView);
}

TEST_F(WheelJourney, LeavingAfterASpinAsksFirstAndShrinksThePrizes) {
    OpenRiggedWheel(0);
    Spin();
    player->Tap(kClose);
    player->TapWhenReady("SpinWheelExitView.OnNoButtonClicked");
    player->TapWhenReady(kClose);
    EXPECT_TRUE(player->Reads("30"));
    Leave("SpinWheelExitView");
    player->TapWhenReady("MainView.OnSpinWheelClicked");
    player->Wait(1);
    EXPECT_FALSE(player->Reads("30"));
    // Nothing was spun since the wheel was opened again, so this time it closes without asking.
    player->Tap(kClose);
    WaitForClosed("SpinWheelView");
}

TEST_F(WheelJourney, TheSpinsComeBackEightHoursAfterTheFirst) {
    OpenRiggedWheel(0);
    // Test mode shortens the reset to 15 minutes, so it has to be off for the eight hours to show.
    GameManager::Instance->isTestMode = false;
    Spin();
    const Instant reset = Cycle().resetTime;
    EXPECT_NEAR(ToSeconds(reset - Clock::Now()), 8 * 3600, 5);
    Spin();
    // Only the first spin sets the reset; if later ones moved it, each would put off the return of
    // the spins.
    EXPECT_EQ(Cycle().resetTime, reset);

    PlayerSavesData usedUp = Record();
    // Writes a spent cycle directly instead of spinning through it. It keeps the same reset, which
    // is at most eight hours away, so the jump below passes it.
    usedUp.SpinWheelDatetime = WheelCycle{kSpinsPerCycle, reset}.ToText();
    StartOnMap(usedUp);
    player->Tap("MainView.OnSpinWheelClicked");
    player->Wait(1);
    EXPECT_FALSE(player->CanTap(kSpin));
    EXPECT_TRUE(player->Reads("No spins left"));
    player->Jump(8h);
    player->Wait(2);
    EXPECT_FALSE(player->Reads("No spins left"));
    Spin();
}

TEST_F(WheelJourney, AUniqueLevelIsPlayedOverTheWheelAndReturnsToIt) {
    OpenRiggedWheel(1);
    Spin();
    player->TapWhenReady("UniqueLevelView.OnPlayButtonClicked");
    WaitFor("GameView");
    Answer(9);
    WaitForClosed("GameView");
    EXPECT_THAT(Record().UniqueTaskIdsPlayed, testing::SizeIs(1));
    // A further spin shows that the wheel beneath can be used again.
    Spin();
}

}  // namespace
}  // namespace lumarix
