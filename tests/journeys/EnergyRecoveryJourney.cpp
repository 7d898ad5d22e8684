/*
 * Checks how energy comes back over time, both while the game is closed and while it runs. Each
 * test stores 7 of 10 units with a start date for the recovery, and one unit returns every ten
 * minutes.
 */
#include "core/flow/GameManager.h"
#include "core/model/StoredDate.h"
#include "journeys/Journey.h"

namespace lumarix {
namespace {

using namespace std::chrono_literals;

class EnergyRecoveryJourney : public Journey {
protected:
    /// Launches in the middle of the winter event, three units short of full energy.
    void StartWithRecoverySince(const std::string& date) {
        constexpr int kWinterEvent = 2;
        PlayerSavesData record = RecordAfter(45);
        record.CalendarEventActiveId = kWinterEvent;
        record.CalendarEventsCompletedState[kWinterEvent] = kCalendarEventStarted;
        record.Energy = 7;
        record.EnergyRecoveryStartDatetime = date;
        Give(record);
        Start();
    }
};

TEST_F(EnergyRecoveryJourney, TheTimeAwayCountsAndOnlyAFullRefillIsAnnounced) {
    struct Case {
        // Empty stands for a stored date that cannot be read, and a negative time for a start that
        // lies in the future.
        std::optional<Duration> away;
        int energy;
        std::optional<std::chrono::minutes> untilNext;
    };
    // After 25 minutes two units are back and 5 minutes remain. A start one hour ahead adds its 60
    // minutes to the usual 10, and an unreadable date begins a new ten minutes.
    for (const auto& [away, energy, untilNext] :
         {Case{25min, 9, 5min}, {3h, 10, {}}, {-1h, 7, 70min}, {{}, 7, 10min}}) {
        StartWithRecoverySince(away ? StoredDate::Utc(options.virtualStart.value_or(kDefaultStart) - *away)
                                    : "unreadable");
        const auto left = GameManager::Instance->GetTimeUntilLastRecoveryEnergy();
        EXPECT_EQ(Record().Energy, energy);
        // Rounded to minutes, because starting the game takes some time of its own.
        EXPECT_EQ(left ? std::optional(std::chrono::round<std::chrono::minutes>(*left)) : std::nullopt, untilNext);
        EXPECT_EQ(player->Sees("EnergyReceiveView"), energy == 10);
        EXPECT_FALSE(player->Sees("EnergyRestoredView"));
        Quit();
    }
}

TEST_F(EnergyRecoveryJourney, EnergyThatFillsUpLaterIsAnnouncedOnceThePlayerIsOnTheMap) {
    StartWithRecoverySince(StoredDate::Utc(kDefaultStart));
    player->TapWhenReady("MainView.OnTab4Clicked");
    // Thirty minutes restore the three missing units while another tab is open, so the notice has
    // to wait.
    player->Jump(30min);
    player->Wait(3);
    EXPECT_EQ(Record().Energy, 10);
    EXPECT_FALSE(player->Sees("EnergyRestoredView"));

    player->Tap("MainView.OnTab1Clicked");
    WaitFor("EnergyRestoredView");
}

}  // namespace
}  // namespace lumarix
