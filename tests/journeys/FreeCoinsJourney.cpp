#include "app/Adapters.h"
#include "journeys/Journey.h"

namespace lumarix {
namespace {

using namespace std::chrono_literals;

constexpr std::string_view kShopOffer = "ShopView.On3CoinsOfferClicked";
constexpr std::string_view kTabOffer = "MainView.On3CoinsOfferClicked";

class FreeCoinsJourney : public Journey {
protected:
    void OpenShop() {
        player->TapWhenReady("MainView.OnBuyCoinsClicked");
        player->Wait(1);
    }

    void CloseShop() {
        player->TapWhenReady("ShopView.OnBackButtonClicked");
        player->Wait(1);
    }
};

TEST_F(FreeCoinsJourney, BothButtonsShareOneRewardEveryEightHours) {
    PlayerSavesData record = RecordAfter(4);
    record.CoinsForAdsButtonDatetime = "unreadable";
    StartOnMap(record);
    player->Tap("MainView.OnTab4Clicked");
    OpenShop();
    player->Tap(kShopOffer);
    EXPECT_FALSE(player->CanTap(kShopOffer));
    WatchAd();
    EXPECT_TRUE(player->Reads("8h"));
    CloseShop();
    EXPECT_FALSE(player->CanTap(kTabOffer));

    player->Jump(7h + 30min);
    StartOnMap(Record());
    EXPECT_EQ(Record().Coins, record.Coins + 3);
    OpenShop();
    EXPECT_TRUE(player->Reads("1h"));
    CloseShop();

    player->Jump(30min);
    player->game.adapters->notifications.permission = PermissionStatus::Denied;
    player->Tap("MainView.OnTab4Clicked");
    player->TapWhenReady(kTabOffer);
    WatchAd();
    WaitFor("NotificationPopupView");
    EXPECT_EQ(Record().Coins, record.Coins + 6);
}

TEST_F(FreeCoinsJourney, WithAdvertisementsOffThereIsNoOfferAndNoneIsLoaded) {
    Give(RecordAfter(4));
    Launch();
    player->SetRemote("Orvell_NoAnyAdsForUsersWhoMadeAnyPurchase", "2");
    WaitUntilLoaded();
    player->TapWhenReady("Type1LevelLogicView.OnBackButtonClicked");
    OpenShop();
    EXPECT_FALSE(player->CanTap(kShopOffer));
    EXPECT_FALSE(player->game.adapters->ads.rewarded.IsReady());
}

TEST_F(FreeCoinsJourney, FollowingALinkPaysOnceAndOnlyOnline) {
    constexpr std::string_view kFollow = "SocialSubscriptionView.OnSubscribeButtonClicked:2";
    StartOnMap(RecordAfter(4));
    const int coins = Record().Coins;
    player->Tap("MainView.OnClickSocialSubscriptionButton");
    player->SetNetwork(false);
    player->TapWhenReady(kFollow);
    player->TapWhenReady("MessageView.OnClickCloseButton");
    EXPECT_EQ(Record().Coins, coins);
    EXPECT_THAT(Sent("url"), testing::IsEmpty());

    player->SetNetwork(true);
    player->TapWhenReady(kFollow);
    player->Tap(kFollow);
    player->TapWhenReady("SocialSubscriptionSuccessView.OnClickTakeButton");
    player->TapWhenReady(kFollow);
    player->Wait(2);
    EXPECT_FALSE(player->Sees("SocialSubscriptionSuccessView"));
    EXPECT_THAT(Sent("url"), testing::SizeIs(2));
    Start();
    EXPECT_EQ(Record().Coins, coins + 3);
    EXPECT_THAT(Record().SocialSubscriptionsState, testing::ElementsAre(0, 0, 1, 0, 0));
}

}  // namespace
}  // namespace lumarix
