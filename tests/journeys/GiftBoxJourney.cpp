/*
 * Plays a level that fills the first gift box and follows the box from its opening until it is
 * gone. The fixture holds the record as it was before the gift is taken, and the tests compare the
 * coins and hints after a relaunch with it, for a plain gift and for one doubled by an
 * advertisement.
 */
#include "app/Adapters.h"
#include "engine/scene/Rig.h"
#include "events/gifts/GiftBoxView.h"
#include "journeys/Journey.h"

namespace lumarix {
namespace {

constexpr std::string_view kTake = "GiftBoxView.OnClickTakeButton";
constexpr std::string_view kDouble = "GiftBoxView.OnClickTakeDoubleButton";

class GiftBoxJourney : public Journey {
protected:
    /// Seven perfect levels are the 21 stars of the first box.
    void FillFirstBox() {
        // Six won levels bring 18 stars, and the nine right pairs below add the last 3.
        Give(RecordAfter(6));
        Start();
        player->TapWhenReady("SkipView.OnContinueButtonAudioSkipPopup");
        Answer(9);
        ASSERT_TRUE(player->WaitUntil([this] { return player->CanTap(kTake); }));
        before = Record();
    }

    void TakeAndExpect(int factor) {
        player->TapWhenReady(kTake);
        EXPECT_FALSE(player->CanTap(kTake));
        WaitForClosed("GiftBoxView");
        Start();
        // A plain gift is 5 coins and 1 hint, so a doubled one must add 10 and 2.
        EXPECT_EQ(Record().Coins, before.Coins + 5 * factor);
        EXPECT_EQ(Record().Hints, before.Hints + factor);
    }

    PlayerSavesData before;
};

TEST_F(GiftBoxJourney, TheOpenBoxRestsUntilTheGiftIsTakenAndThenPutsItselfAway) {
    FillFirstBox();
    Rig& box = Views().giftBoxView->Find<Rig>("boxAnimation");
    for (int second = 0; second < 8; ++second) {
        ASSERT_NE(box.Current(), nullptr);
        EXPECT_EQ(box.Current()->clip, "Start") << second << " s after the taps";
        EXPECT_NEAR(box.Current()->time, 3.2, 0.02) << second << " s after the taps";
        player->Wait(1);
    }
    player->Tap(kTake);
    player->Wait(0.2);
    EXPECT_EQ(box.Current()->clip, "Start");
    // From 3.2, at normal speed, 0.2 s would only reach 3.4, so passing 4.2 shows that the tap
    // moves the clip forward.
    EXPECT_GT(box.Current()->time, 4.2);
}

TEST_F(GiftBoxJourney, TheTitleWaitsAtItsFullSizeAndShowsAsThePrizesComeOut) {
    constexpr double kPrizesOut = 2.8;
    Give(RecordAfter(6));
    Start();
    player->TapWhenReady("SkipView.OnContinueButtonAudioSkipPopup");
    Answer(9);
    WaitFor("GiftBoxView");
    const Node& title = Views().giftBoxView->Find("popupTitle");
    for (double opened = 0; opened < 3.6; opened += kFixedStep) {
        ASSERT_EQ(title.Scale().x, 1) << opened << " s after the box opened";
        // Leaves out 2.7 to 2.9 s, where a frame more or less could decide whether the title is
        // drawn.
        if (std::abs(opened - kPrizesOut) > 0.1) {
            EXPECT_EQ(IsDrawn(title), opened > kPrizesOut) << opened << " s after the box opened";
        }
        player->Wait(kFixedStep);
    }
}

TEST_F(GiftBoxJourney, TheGiftIsDoubledFromTheMomentTheAdvertisementPays) {
    FillFirstBox();
    player->Tap(kDouble);
    WatchAd();
    EXPECT_FALSE(player->CanTap(kDouble));
    TakeAndExpect(2);
}

TEST_F(GiftBoxJourney, AFailedAdvertisementEndsTheOfferAndLeavesTheGift) {
    FillFirstBox();
    player->game.adapters->ads.rewarded.failsToShow = true;
    player->Tap(kDouble);
    WaitForClosed("AdsLoadingView");
    player->Wait(1);
    EXPECT_FALSE(player->CanTap(kDouble));
    TakeAndExpect(1);
}

}  // namespace
}  // namespace lumarix
