/*
 * Launches the game and watches its loading screen: the greeting, the animation that must go on
 * while the other views are built step by step, and the way back that appears only after a long
 * wait. Time passes only through the player's waits, so the frames and seconds counted here are
 * game time.
 */
#include "engine/scene/Rig.h"
#include "journeys/Journey.h"
#include "shell/loading/LoadingView.h"
#include "shell/localization/LocalizationController.h"
#include "shell/views/ViewsManager.h"

namespace lumarix {
namespace {

using LoadingViewTest = Journey;

TEST_F(LoadingViewTest, GreetsTheCountryOfTheDevice) {
    // Dutch has no banner of its own here and gets the English one.
    for (const auto& [culture, banner] :
         {std::pair{"el-GR", "Με Ελληνικές Ερωτήσεις"}, {"nl-NL", "With Trivia Levels for You"}}) {
        options.culture = culture;
        Launch();
        player->Wait(0.1);
        EXPECT_TRUE(player->Reads(banner)) << culture;
    }
}

TEST_F(LoadingViewTest, ComesFirstAndKeepsMovingWhileTheOtherViewsAreBuilt) {
    Launch();
    player->Wait(kFixedStep);
    ASSERT_TRUE(player->Sees("LoadingView"));
    EXPECT_FALSE(Views().mainView) << "the frame that shows the loading screen builds no other view";

    Rig* const orbit = Views().loadingView->container.findChild<Rig*>();
    // Checked first, as the loop below reads the animation at every frame.
    ASSERT_TRUE(orbit && orbit->Current());
    int frames = 0;
    // The view waited for is taken as the last to be built, and the limit ends the loop if it
    // never comes.
    for (; !Views().calendarEventRewardView && frames < 100; ++frames) {
        const double time = orbit->Current()->time;
        player->Wait(kFixedStep);
        EXPECT_NE(orbit->Current()->time, time) << "frame " << frames;
    }
    EXPECT_GT(frames, 10) << "the views are built a few at a time";
    EXPECT_TRUE(player->Sees("LoadingView"));
}

TEST_F(LoadingViewTest, OnlyALongWaitOffersAWayBack) {
    StartOnMap(RecordAfter(4));
    LoadingView& view = *Views().loadingView;
    const std::string longTitle = Translate(LocalizationKeys::LongTitle_LoadingView);

    view.ShowView(LoadingViewType::Simple, true);
    player->Wait(25);
    view.ShowView(LoadingViewType::Simple, true);
    // Now 54 seconds have passed since the first showing but only 29 since the second, so a title
    // here could only come from the first one's timer.
    player->Wait(29);
    EXPECT_FALSE(player->Reads(longTitle)) << "the first wait's delayed actions are gone";
    player->Wait(150);
    EXPECT_TRUE(player->Reads(longTitle));
    EXPECT_FALSE(player->CanTap("LoadingView.OnClickBackButton"));
    // The title was there at 179 seconds without the button, and by 181 the button must work.
    player->Wait(2);
    player->Tap("LoadingView.OnClickBackButton");
    WaitForClosed("LoadingView");

    view.CloseView();
    EXPECT_FALSE(view.IsActive()) << "a second close does not bring it back";
}

}  // namespace
}  // namespace lumarix
