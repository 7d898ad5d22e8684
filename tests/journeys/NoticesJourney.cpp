/*
 * Follows the prompts that step in between the player and the game: the update notice during
 * loading, the request for a review, and the daily bonus and wheel after a result. The tests
 * answer them in different ways and check that the game goes on, how often the action behind a
 * prompt runs, and what reaches the store or the analytics.
 */
#include "app/Adapters.h"
#include "core/flow/GameManager.h"
#include "events/notices/RateView.h"
#include "events/wheel/WheelCycle.h"
#include "journeys/Journey.h"

namespace lumarix {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;

using NoticesJourney = Journey;

TEST_F(NoticesJourney, TheUpdatePromptHoldsTheStartUntilItIsAnswered) {
    const std::tuple<const char*, const char*, size_t> answers[] = {
        {"AppUpdatesView.OnCloseButtonClicked", "update_popup_skip_clicked", 0},
        {"AppUpdatesView.OnDoButtonClicked", "update_popup_update_clicked", 1}};
    for (const auto& [control, event, storeVisits] : answers) {
        // Both answers need a start of their own, because an answered prompt no longer holds the
        // loading.
        Give(RecordAfter(4));
        Launch();
        // Set between the launch and the end of loading, so that the fetch of the start-up finds
        // it.
        player->SetRemote("Orvell_AppAndroidLastBuildNumber", "363");
        WaitFor("AppUpdatesView");
        player->Wait(3);
        EXPECT_TRUE(player->Sees("LoadingView"));
        // Drops what was sent before the answer, so the names below belong to the tap and what
        // follows it.
        player->TakeOutbox();
        player->Tap(control);
        WaitUntilLoaded();
        std::vector<std::string> names;
        for (const OutboxEntry& entry : player->TakeOutbox()) names.push_back(entry.name);
        EXPECT_THAT(names, testing::Contains(event));
        // With 0 visits this demands that closing the prompt leaves the store alone.
        EXPECT_THAT(names, testing::Contains("market://details?id=example.lumarix").Times(storeVisits));
    }
}

TEST_F(NoticesJourney, TheReviewPromptGoesOnWhateverTheStoreSaysAndAsksOnlyUntilItWorks) {
    StartOnMap(RecordAfter(4));
    int continued = 0;
    const auto answer = [&](std::string_view control) {
        // Opened only when it is not showing, so a prompt that is still open keeps the action it
        // was given. The count runs 1, 2, 2, 3: a failing store does not hold the player up, a yes
        // after a review that worked adds nothing, and a no goes on.
        if (!player->Sees("RateView")) Views().rateView->ShowView([&] { ++continued; });
        player->TapWhenReady(control);
        player->Wait(1);
        return continued;
    };
    std::string& storeError = player->game.adapters->device.simulatedReviewError;
    storeError = "PlayStoreNotFound";
    EXPECT_EQ(answer("RateView.OnYesButtonClicked"), 1);
    storeError.clear();
    EXPECT_EQ(answer("RateView.OnYesButtonClicked"), 2);
    EXPECT_EQ(answer("RateView.OnYesButtonClicked"), 2);
    EXPECT_EQ(answer("RateView.OnNoButtonClicked"), 3);
    EXPECT_THAT(Sent("url"), ElementsAre("system:store-review"));
}

TEST_F(NoticesJourney, TheFirstResultOfADayBringsTheBonusTheWheelAndThenTheNextLevel) {
    PlayerSavesData record = RecordAfter(3);
    // One spin is left and the cycle ends 30 hours after the start. The jump of 24 hours brings a
    // new day while the cycle still has six hours to run.
    record.SpinWheelDatetime = WheelCycle{1, kDefaultStart + 30h}.ToText();
    Give(record);
    Start();
    player->Jump(24h);
    Start();
    GameManager::Instance->isTestMode = true;  // which makes the second spin win the unique level
    Answer(9);
    for (const char* control : {"ResultType1View.OnClickContinueButton", "DailyBonusView.OnOkButtonClicked",
                                "SpinWheelView.OnSpinButtonClicked", "UniqueLevelView.OnPlayButtonClicked"})
        player->TapWhenReady(control);
    EXPECT_EQ(Record().PremiumHints, 5);
    Answer(9);
    // The second result of the day brings the wheel without the bonus, and leaving it has to be
    // confirmed.
    for (const char* control : {"SpinWheelView.OnCloseButtonClicked", "SpinWheelExitView.OnYesButtonClicked"})
        player->TapWhenReady(control);
    // The record began with three cards, so the fifth shows that play has moved on to the next
    // level. It is polled because the way there takes time.
    EXPECT_TRUE(player->WaitUntil([] { return Record().Cards.size() == 5; }));
}

}  // namespace
}  // namespace lumarix
