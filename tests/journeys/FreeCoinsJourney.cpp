/*
 * Checks the ways to get coins without paying: a rewarded advertisement offered by two buttons,
 * and links to follow. It also measures the card of the coins screen with and without the offer.
 * OpenShop and CloseShop each wait a second after their tap, so that the next step finds a settled
 * screen.
 */
#include "app/Adapters.h"
#include "events/notices/SocialSubscriptionView.h"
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
    // A date that cannot be read must leave the offer open instead of blocking it.
    record.CoinsForAdsButtonDatetime = "unreadable";
    StartOnMap(record);
    player->Tap("MainView.OnTab4Clicked");
    OpenShop();
    player->Tap(kShopOffer);
    // The button is blocked as soon as it is tapped, before the advertisement has ended.
    EXPECT_FALSE(player->CanTap(kShopOffer));
    WatchAd();
    EXPECT_TRUE(player->Reads("8h"));
    CloseShop();
    EXPECT_FALSE(player->CanTap(kTabOffer));

    // Half an hour of the eight is left and the label rounds it up to 1h. The restart from the
    // current record shows that both the reward and the waiting time were saved.
    player->Jump(7h + 30min);
    StartOnMap(Record());
    EXPECT_EQ(Record().Coins, record.Coins + 3);
    OpenShop();
    EXPECT_TRUE(player->Reads("1h"));
    CloseShop();

    // This completes the eight hours. With notifications denied, the second reward is followed by
    // the request to allow them.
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
    // It is not enough to hide the button: no rewarded advertisement may be loaded either.
    EXPECT_FALSE(player->game.adapters->ads.rewarded.IsReady());
}

// The card of the coins screen ends as far below the last thing on it, with or without the offer.
TEST_F(FreeCoinsJourney, TheCoinsCardIsAsTallAsWhatItShows) {
    constexpr double kSlack = 5;  // under two pixels on the smallest window
    // Walks the drawn nodes of the card and returns the gap between the lowest one and the bottom
    // edge. Heights grow upwards, so the search starts at the top and takes the minimum. Exactly
    // one card may be on screen.
    const auto roomBelow = [this] {
        const std::vector<Node*> cards = FindShown(player->game.stage.Canvas(), "frame");
        EXPECT_EQ(cards.size(), 1);
        const WorldBox card = BoxOf(*cards.at(0));
        double lowest = card.top;
        // A std::function, because the visit has to call itself. Children of a skipped node are
        // still visited, while hidden ones, such as an offer that is switched off, are left out.
        std::function<void(Node&)> visit = [&](Node& node) {
            const WorldBox box = BoxOf(node);
            // the card's own plate spans its width, and the rest stands on it
            if (qobject_cast<const Graphic*>(&node) && box.right - box.left < card.right - card.left - kSlack)
                lowest = std::min(lowest, box.bottom);
            for (Node* child : node.Children())
                if (IsDrawn(*child)) visit(*child);
        };
        visit(*cards[0]);
        return lowest - card.bottom;
    };
    // Measures the small form opened from the coin button, then the big one opened from the offers
    // on the fourth tab. It returns to the first tab, so that it can run again from the same
    // place.
    const auto roomsBelowBothForms = [&] {
        OpenShop();
        const double small = roomBelow();
        CloseShop();
        player->Tap("MainView.OnTab4Clicked");
        player->TapWhenReady("MainView.OnMoreOffersButtonClicked");
        player->Wait(1);
        const double big = roomBelow();
        CloseShop();
        player->Tap("MainView.OnTab1Clicked");
        return std::pair{small, big};
    };

    StartOnMap(RecordAfter(4));
    const auto [small, big] = roomsBelowBothForms();
    EXPECT_NEAR(small, big, kSlack);

    Give(RecordAfter(4));
    Launch();
    player->SetRemote("Orvell_NoAnyAdsForUsersWhoMadeAnyPurchase", "2");
    WaitUntilLoaded();
    player->TapWhenReady("Type1LevelLogicView.OnBackButtonClicked");
    player->Wait(1);
    const auto [smallWithoutAds, bigWithoutAds] = roomsBelowBothForms();
    // Each form is compared with itself, so a card that kept its height after losing the offer
    // would show a larger gap.
    EXPECT_NEAR(smallWithoutAds, small, kSlack) << "the small card without its offer";
    EXPECT_NEAR(bigWithoutAds, big, kSlack) << "the big card without its offer";
}

TEST_F(FreeCoinsJourney, FollowingALinkPaysOnceAndOnlyOnline) {
    constexpr std::string_view kFollow = "SocialSubscriptionView.OnSubscribeButtonClicked:2";
    StartOnMap(RecordAfter(4));
    const int coins = Record().Coins;
    player->Tap("MainView.OnClickSocialSubscriptionButton");
    // Offline the tap must bring a message, with no coins paid and no link opened.
    player->SetNetwork(false);
    player->TapWhenReady(kFollow);
    player->TapWhenReady("MessageView.OnClickCloseButton");
    EXPECT_EQ(Record().Coins, coins);
    EXPECT_THAT(Sent("url"), testing::IsEmpty());

    player->SetNetwork(true);
    player->TapWhenReady(kFollow);
    // A second tap follows at once, before the thanks appear. The three taps made online may open
    // the link only twice and pay only once.
    player->Tap(kFollow);
    player->TapWhenReady("SocialSubscriptionSuccessView.OnClickTakeButton");
    player->TapWhenReady(kFollow);
    player->Wait(2);
    EXPECT_FALSE(player->Sees("SocialSubscriptionSuccessView"));
    EXPECT_THAT(Sent("url"), testing::SizeIs(2));
    // Read after a restart, so the single payment of 3 coins and the mark for link 2 must have
    // been saved.
    Start();
    EXPECT_EQ(Record().Coins, coins + 3);
    EXPECT_THAT(Record().SocialSubscriptionsState, testing::ElementsAre(0, 0, 1, 0, 0));
}

TEST_F(FreeCoinsJourney, TheLinksStayInSightUnderTheThanksForAFollow) {
    StartOnMap(RecordAfter(4));
    player->Tap("MainView.OnClickSocialSubscriptionButton");
    player->TapWhenReady("SocialSubscriptionView.OnSubscribeButtonClicked:2");
    // The thanks open above the card with the links, which must stay where it is and not close.
    ExpectTheCardStaysUnder("SocialSubscriptionSuccessView", *Views().socialSubscriptionView);
}

}  // namespace
}  // namespace lumarix
