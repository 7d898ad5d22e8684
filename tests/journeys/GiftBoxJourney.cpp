#include "app/Adapters.h"
#include "journeys/Journey.h"

namespace lumarix {
namespace {

constexpr std::string_view kTake = "GiftBoxView.OnClickTakeButton";
constexpr std::string_view kDouble = "GiftBoxView.OnClickTakeDoubleButton";

class GiftBoxJourney : public Journey {
protected:
    /// Seven perfect levels are the 21 stars of the first box.
    void FillFirstBox() {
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
        EXPECT_EQ(Record().Coins, before.Coins + 5 * factor);
        EXPECT_EQ(Record().Hints, before.Hints + factor);
    }

    PlayerSavesData before;
};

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
