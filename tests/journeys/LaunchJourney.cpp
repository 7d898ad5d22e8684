// From the launch of the game to its first screen, and what the time away changes.
#include "app/Adapters.h"
#include "core/flow/GameConfig.h"
#include "core/flow/GameManager.h"
#include "core/model/SPlayerPrefs.h"
#include "core/model/StoredDate.h"
#include "journeys/Journey.h"

namespace lumarix {
namespace {

using namespace std::chrono_literals;
using testing::IsEmpty;

using Launching = Journey;

GameManager& Flow() { return *GameManager::Instance; }

TEST_F(Launching, ANewPlayerChoosesALanguageOnceAndFromThenOnLandsInTheLevel) {
    Start();
    player->Tap("SelectLanguageView.OnPlayButtonClicked");
    WaitFor("GameView");
    const std::string userId = Record().UserId;
    EXPECT_EQ(userId.size(), 36u);
    EXPECT_EQ(Record().Cards.size(), 1u);
    EXPECT_THAT(player->Errors(), IsEmpty());

    // No record is given this time, so the id and the session count come from what the first
    // launch left on the device.
    Start();
    EXPECT_TRUE(player->Sees("GameView"));
    EXPECT_FALSE(player->Sees("SelectLanguageView"));
    EXPECT_EQ(Record().UserId, userId);
    EXPECT_EQ(Record().SessionCounter, 2);
}

TEST_F(Launching, MoreThanTwoDaysAwaySkipOneLevelAndOnlyOne) {
    // The limit is 48 hours: 47 stay at level index 4, 49 move on to 5. A date that cannot be read
    // counts as no absence.
    for (const auto& [lastActive, levelIndex] : {std::pair{StoredDate::Utc(kDefaultStart - 47h), 4},
                                                 {StoredDate::Utc(kDefaultStart - 49h), 5},
                                                 {"long ago", 4}}) {
        PlayerSavesData record = RecordAfter(4);
        record.LastActiveDate = lastActive;
        Give(record);
        Start();
        // The restart gives the skip a second chance to happen, and the index must still have
        // moved by one at most.
        Flow().RestartApp();
        WaitUntilLoaded();
        EXPECT_EQ(Flow().CurrentLevelIndex, levelIndex) << lastActive;
    }
}

TEST_F(Launching, TheProgressOfAnAccountThatIsSignedOutLeavesTheDevice) {
    PlayerSavesData record = RecordAfter(4);
    record.UserId = "former";
    record.RegistrationIsGoogleConnected = true;
    Give(record);
    Launch();
    WaitFor("SelectLanguageView");
    WaitUntilLoaded();
    EXPECT_TRUE(Record().Cards.empty());
    // The given id "former" has 6 characters, so a length of 36 shows that a new one has taken its
    // place.
    EXPECT_EQ(Record().UserId.size(), 36u);
}

TEST_F(Launching, TheUpdatePromptHoldsTheLoadingScreenButNotARestart) {
    Launch();
    // One build above the running one is enough for the prompt. It can be set here because Launch
    // has not run a frame yet.
    player->SetRemote("Orvell_AppAndroidLastBuildNumber", std::to_string(GameConfig::AppBuildNumberPROD + 1));
    WaitFor("AppUpdatesView");
    player->Wait(5);
    EXPECT_TRUE(player->Sees("LoadingView"));

    int completions = 0;
    // The second restart is asked for before the first has had a frame to finish, and both callers
    // must still be told.
    for (int restart = 0; restart < 2; ++restart) Flow().RestartApp([&completions] { ++completions; });
    WaitUntilLoaded();
    EXPECT_EQ(completions, 2);
}

TEST_F(Launching, AServiceThatNeverComesUpHoldsTheStartForTenSecondsOnly) {
    Give(RecordAfter(4));
    Launch();
    player->game.adapters->ads.isSilent = true;
    // Half a second short of the limit the game must still be waiting.
    player->Wait(9.5);
    EXPECT_FALSE(Flow().isAllLoaded);
    EXPECT_TRUE(player->Sees("LoadingView"));
    WaitFor("GameView");
    EXPECT_THAT(player->Errors(),
                testing::ElementsAre("The advertising service did not report ready. Starting without it."));
}

TEST_F(Launching, OnlyWholeSecondsInTheForegroundCountAsEngagement) {
    Launch();
    player->Wait(10.9);
    player->game.SetPaused(true);
    // The 0.9 s left over is dropped.
    EXPECT_EQ(Record().EngagementTime, 10);
    EXPECT_EQ(Record().LastActiveDate, StoredDate::Utc(Clock::Now()));

    player->Jump(1h);
    player->game.SetPaused(false);
    player->Wait(5.5);
    Launch();
    // The hour in the background does not count, and each stretch is cut to whole seconds by
    // itself: 10 + 5 = 15, where 10.9 + 5.5 = 16.4 would have given 16.
    EXPECT_EQ(Record().EngagementTime, 15);
}

TEST_F(Launching, EachNewDayReplacesTheDailyHintsEvenInTheMiddleOfASession) {
    PlayerSavesData record = RecordAfter(4);
    record.PremiumHints = 2;
    // With no readable date the game cannot tell when hints were last added, so it keeps the 2 and
    // counts from today.
    record.LastAddedPremiumHintsDatetime = "unreadable";
    StartOnMap(record);
    EXPECT_EQ(Record().PremiumHints, 2) << "the first day only starts the count";

    player->Jump(24h);
    ASSERT_TRUE(player->WaitUntil([&] { return player->Sees("DailyBonusView"); }, 900));
    // The daily hints are set to 5 and not added to the 2 that were left, which would make 7.
    EXPECT_EQ(Record().PremiumHints, 5);

    // Spends one and relaunches on the same day: 4 shows that the hints are not filled up again
    // before the next day.
    SavesController::RemovePremiumHints(1);
    Start();
    EXPECT_EQ(Record().PremiumHints, 4);
}

TEST_F(Launching, SupportCanDecipherWhoWritesFromWhichLevel) {
    options.culture = "de-AT";
    StartOnMap(RecordAfter(4));
    // The pattern has to match the whole text. Index 4 is the level that opens after four won
    // ones.
    EXPECT_THAT(
        SPlayerPrefs::Decrypt(GameConfig::Instance->GetEncryptedExtraInfo()),
        testing::MatchesRegex(fmt::format(R"(de_US \({0} \w+ {1} True {2} True .+\))", Record().UserId,
                                          GameConfig::Instance->AdvertiserId, Flow().CurrentTaskInfos[4].TaskName)));
}

}  // namespace
}  // namespace lumarix
