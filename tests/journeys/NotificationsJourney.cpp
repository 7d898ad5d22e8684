/*
 * Checks which notifications the phone holds and when they would fire, along with the permission
 * and the channels they need. The tests set the state of the simulated phone, let the game load or
 * come back from a pause, and then read its schedule. State that the start-up should find is set
 * after the launch and before loading ends. The default start is noon on 26 December 2026, which
 * the expected times build on.
 */
#include "app/Adapters.h"
#include "core/model/StoredDate.h"
#include "engine/Log.h"
#include "journeys/Journey.h"
#include "shell/notifications/NotificationsManager.h"

namespace lumarix {
namespace {

using namespace std::chrono;
using namespace testing;

class NotificationsJourney : public Journey {
protected:
    DesktopNotifications& Phone() { return player->game.adapters->notifications; }

    std::vector<std::string> FireTimesOf(std::string_view title) {
        std::vector<std::string> times;
        // A part of the title is enough for a match. The times are returned as text, so a test can
        // compare just the beginning when the seconds may vary.
        for (const auto& [id, notification] : Phone().scheduled)
            if (notification.title.find(title) != std::string::npos) times.push_back(ToText(notification.fireTime));
        return times;
    }
};

TEST_F(NotificationsJourney, PermissionIsAskedOnlyOnTheFirstStartOfANewSystem) {
    const struct {
        int systemLevel;
        bool isFirstStart;
        bool isAsked;
    } cases[] = {{33, true, true}, {32, true, false}, {33, false, false}};
    for (const auto& [systemLevel, isFirstStart, isAsked] : cases) {
        Give(isFirstStart ? PlayerSavesData::Fresh(kDefaultStart) : RecordAfter(4));
        Launch();
        Phone().systemLevel = systemLevel;
        // The simulated phone grants what it is asked, so a status that has moved to Allowed shows
        // that the question was put. Without it nothing may be scheduled.
        Phone().permission = PermissionStatus::NotRequested;
        WaitUntilLoaded();
        EXPECT_EQ(Phone().permission == PermissionStatus::Allowed, isAsked) << systemLevel;
        EXPECT_EQ(Phone().scheduled.empty(), !isAsked) << systemLevel;
    }
}

TEST_F(NotificationsJourney, ChannelsAreKeptWhenCompleteAndOtherwiseReplaced) {
    const std::vector<std::string> all{"general_channel", "important_channel", "reminder_channel"};
    // No channels, a set in which one id is foreign, and the complete set. In the second case even
    // the two known channels are replaced, so the name given by the player gives way to General.
    for (const std::vector<std::string>& existing : {{}, {all[0], all[1], "retired"}, all}) {
        Launch();
        // Created before loading ends, as if they were left over from an earlier run.
        for (const std::string& id : existing) Phone().CreateChannel({.id = id, .name = "Tuned by the player"});
        WaitUntilLoaded();

        EXPECT_EQ(Phone().ChannelIds(), all);
        EXPECT_EQ(Phone().channels["general_channel"].name, existing == all ? "Tuned by the player" : "General");
        // A complete set keeps the settings of the player, so the built-in ones are checked for
        // the replaced channels alone.
        if (existing == all) continue;
        EXPECT_EQ(Phone().channels["general_channel"].importance, 2);
        EXPECT_THAT(Phone().channels["reminder_channel"],
                    AllOf(Field(&NotificationChannel::importance, 4), Field(&NotificationChannel::showsBadge, false)));
    }
}

TEST_F(NotificationsJourney, StartUpSchedulesTheWeekTheFreeCoinsAndWhatIsLeftOfTheEvent) {
    PlayerSavesData record = RecordAfter(4);
    // Three hours after the start at noon, hence the 15:00 expected for the free coins.
    record.CoinsForAdsButtonDatetime = StoredDate::Local(kDefaultStart + 3h);
    Give(record);
    Start();

    EXPECT_THAT(FireTimesOf("Time for a quick quiz?"), SizeIs(8));
    EXPECT_THAT(FireTimesOf("Fresh hints"), SizeIs(5));
    EXPECT_THAT(FireTimesOf("Free coins"), ElementsAre("2026-12-26 15:00:00"));
    EXPECT_THAT(FireTimesOf("🎄 Christmas ends soon"), ElementsAre(StartsWith("2027-01-04")));
    // The event has already begun, so there is its end left to announce but no longer its coming.
    EXPECT_THAT(FireTimesOf("is coming"), IsEmpty());

    NotificationsManager::Instance->SendNotificationOnce(LocalNotificationType::CloseTheApp);
    EXPECT_THAT(FireTimesOf("One more level?"), ElementsAre(StartsWith("2026-12-26 12:02")));
    // Going away and coming back withdraws the reminder, which was due two minutes after noon.
    Device::Instance->PauseChanged(true);
    Device::Instance->PauseChanged(false);
    EXPECT_THAT(FireTimesOf("One more level?"), IsEmpty());
}

TEST_F(NotificationsJourney, FullEnergyIsAnnouncedOnceAndNeverAtNight) {
    Give(RecordAfter(45));
    Start();
    SavesController::RemoveEnergy(1);
    player->Wait(2);
    // The second removal must move the announcement and not add another: one entry remains, at
    // 12:30, for the three units now missing.
    SavesController::RemoveEnergy(2);
    EXPECT_THAT(FireTimesOf("Your energy is full"), ElementsAre(StartsWith("2026-12-26 12:30")));

    // Leads to about 21:45 with the energy full again. Refilling two units from there would end at
    // night, so no announcement may be made.
    player->Jump(9h + 45min);
    player->Wait(2);
    SavesController::RemoveEnergy(2);
    player->Wait(2);
    EXPECT_THAT(FireTimesOf("Your energy is full"), IsEmpty());
}

TEST_F(NotificationsJourney, TheNotificationThatOpenedTheGameIsHandledOnce) {
    StartOnMap(RecordAfter(4));
    const Owner listening;
    std::vector<std::string> lines;
    Log::Written.Subscribe(listening, [&](LogType, const std::string& line) { lines.push_back(line); });

    const LocalNotification opened{.id = 1, .intentData = R"({"type": "gift"})"};
    // The same notification comes twice and is handled at the first return. The third has a new id
    // but broken data, which accounts for the single error expected.
    for (const LocalNotification& intent : {opened, opened, LocalNotification{.id = 2, .intentData = "{broken"}}) {
        // Put in place before the pause, because the intent is looked at when the game comes back.
        Phone().lastIntent = intent;
        Device::Instance->PauseChanged(true);
        Device::Instance->PauseChanged(false);
        player->Wait(1);
    }
    EXPECT_THAT(lines, Contains("gift").Times(1));
    EXPECT_THAT(player->Errors(), SizeIs(1));
}

TEST_F(NotificationsJourney, ThePleaClosesByItselfOnceThePlayerHasAllowedThem) {
    StartOnMap(RecordAfter(4));
    Phone().permission = PermissionStatus::Denied;
    player->TapWhenReady("MainView.OnTab4Clicked");
    player->TapWhenReady("MainView.On3CoinsOfferClicked");
    WatchAd();
    player->TapWhenReady("NotificationPopupView.OnSettingsButtonClick");
    EXPECT_THAT(Sent("url"), ElementsAre("system:notification-settings"));

    for (const PermissionStatus answer : {PermissionStatus::Denied, PermissionStatus::Allowed}) {
        Device::Instance->PauseChanged(true);
        // Changed while the game is paused, as a player would do in the system settings. The
        // return is what makes the popup look at the permission again.
        Phone().permission = answer;
        Device::Instance->PauseChanged(false);
        player->Wait(1);
        EXPECT_EQ(player->Sees("NotificationPopupView"), answer == PermissionStatus::Denied);
    }
    // Allowing notifications also leads to the topics being subscribed.
    EXPECT_THAT(Sent("topic"), Not(IsEmpty()));
}

}  // namespace
}  // namespace lumarix
