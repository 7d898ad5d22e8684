/*
 * Checks how categories are unlocked, played, completed and repaired, by tapping through their
 * list and reading the saved record. StartOnList brings the game to the list, Open shows one
 * category, and Press and Offers act on the buttons of its detail screen. Most expected coin sums
 * start from the 10 coins that RecordAfter(8) gives, so the order of purchases within a test
 * matters.
 */
#include <fmt/core.h>

#include "core/flow/GameManager.h"
#include "core/model/SaveSystem.h"
#include "journeys/Journey.h"

namespace lumarix {
namespace {

using namespace testing;

// By their prices in the built-in list.
constexpr int kFree = 0;
constexpr int kForAd = 2;
constexpr int kForFiveCoins = 3;
constexpr int kPremium = 4;
constexpr int kAlsoForAd = 5;
constexpr int kForTenCoins = 6;

class CategoriesJourney : public Journey {
protected:
    void StartOnList(const PlayerSavesData& record = RecordAfter(8)) {
        StartOnMap(record);
        GameManager::Instance->OnSpinWheelShownAtStart = {};  // or the first result would bring out the wheel
        player->TapWhenReady("MainView.OnTab2Clicked");
    }

    void Open(int category) {
        player->TapWhenReady(fmt::format("EventBlock.OnEventButtonClick:{0}", category));
        player->Wait(3);
    }

    // Press waits for its button to appear, while Offers looks only at the present moment, so the
    // screen must have settled before Offers is asked.
    void Press(std::string_view handler) { player->TapWhenReady(fmt::format("CategoryDetailView.{0}", handler)); }
    bool Offers(std::string_view handler) { return player->CanTap(fmt::format("CategoryDetailView.{0}", handler)); }

    // The length of the stay decides the reward: in the test below one second earns nothing and
    // six seconds unlock the category.
    void StayInAd(double seconds) {
        Press("OnOpenForAdsButtonClick");
        WaitFor("AdScreen");
        player->Wait(seconds);
        player->TapWhenReady("AdScreen.Close");
        player->Wait(2);
    }

    void WinLevel() {
        Answer(kRoundsPerLevel);
        player->TapWhenReady("ResultType2View.OnClickContinueButton");
        // Without this wait the next round of a loop could begin while the old result is still on
        // screen.
        WaitForClosed("ResultType2View");
    }
};

TEST_F(CategoriesJourney, EachPriceUnlocksInItsOwnWayAndStaysUnlocked) {
    StartOnList();
    const struct {
        int category;
        const char* handler;
        int coinsLeft;
    } cases[] = {{kPremium, nullptr, 10},
                 {kForFiveCoins, "OnOpenForCoinsButtonClick", 5},
                 {kAlsoForAd, "OnOpenForCoinsAdsButtonClick", 2}};
    for (const auto& [category, handler, coinsLeft] : cases) {
        Open(category);
        // Only the case without a handler can be played before anything is paid.
        EXPECT_EQ(Offers("OnPlayButtonClick"), !handler) << category;
        if (handler) Press(handler);
        EXPECT_TRUE(Offers("OnPlayButtonClick")) << category;
        EXPECT_EQ(Record().Coins, coinsLeft);
        Press("OnBackButtonClicked");
    }

    // Two coins are left here (10 - 5 - 3), too few for this category, so the shop opens instead
    // of the category.
    Open(kForTenCoins);
    Press("OnOpenForCoinsButtonClick");
    player->TapWhenReady("ShopView.OnBackButtonClicked");
    Press("OnBackButtonClicked");

    Open(kForAd);
    StayInAd(1);
    EXPECT_FALSE(Offers("OnPlayButtonClick"));
    StayInAd(6);
    EXPECT_TRUE(Offers("OnPlayButtonClick"));
    player->Wait(3);
    EXPECT_EQ(SaveSystem::LoadPlayer().value().EventsIsOpen[kForAd], 1) << "stored before the game is closed";
    // Two purchases and one advertisement make three. The premium category sends no unlock event,
    // and its flag below stays 0 although it can be played.
    EXPECT_THAT(Sent("analytics"), Contains("category_unlock").Times(3));

    Start();
    EXPECT_THAT(std::vector(Record().EventsIsOpen.begin(), Record().EventsIsOpen.begin() + 7),
                ElementsAre(0, 0, 1, 1, 0, 1, 0));
    EXPECT_EQ(Record().Coins, 2);
}

TEST_F(CategoriesJourney, WithAdvertisementsOffAnAdvertisedCategoryCostsThreeCoins) {
    Give(RecordAfter(8));
    Launch();
    // The setting has to arrive between Launch and the end of loading, which is why this test does
    // not use StartOnList.
    player->SetRemote("Orvell_NoAnyAdsForUsersWhoMadeAnyPurchase", "2");
    WaitUntilLoaded();
    player->TapWhenReady("Type1LevelLogicView.OnBackButtonClicked");
    WaitForClosed("GameView");
    player->TapWhenReady("MainView.OnTab2Clicked");
    Open(kForAd);
    EXPECT_FALSE(Offers("OnOpenForAdsButtonClick"));
    EXPECT_TRUE(player->Reads("for 3 coins"));
    Press("OnOpenForCoinsButtonClick");
    EXPECT_TRUE(Offers("OnPlayButtonClick"));
    EXPECT_EQ(Record().Coins, 7);
}

TEST_F(CategoriesJourney, FiveWinsCompleteACategoryAndPayItsGiftOnce) {
    StartOnList();
    Open(kFree);
    EXPECT_FALSE(Offers("OnPlayNumberButtonClick:0"));
    Press("OnPlayButtonClick");
    for (int level = 0; level < kLevelsPerCategory; ++level) WinLevel();
    player->TapWhenReady("GiftBoxView.OnClickTakeButton");
    WaitForClosed("GiftBoxView");
    EXPECT_EQ(Record().EventsIsComplete[kFree], 1);
    // The gift is worth 5 coins on top of the first 10. The replay below must leave the sum at 15.
    EXPECT_EQ(Record().Coins, 15);
    EXPECT_THAT(Sent("analytics"),
                AllOf(Contains("category_activated").Times(1), Contains("category_completed").Times(1)));

    WaitForClosed("CategoryDetailView");
    Open(kFree);
    EXPECT_FALSE(Offers("OnPlayButtonClick"));
    // Buttons for single levels appear only after completion and count from zero, so 4 is the
    // fifth level.
    Press("OnPlayNumberButtonClick:4");
    WinLevel();
    player->Wait(5);
    EXPECT_FALSE(player->Sees("GiftBoxView"));
    EXPECT_EQ(Record().Coins, 15);
    EXPECT_EQ(Record().Events[kFree], 0);
}

TEST_F(CategoriesJourney, OpeningACategoryRepairsACountLeftByAnInterruptedGame) {
    PlayerSavesData record = RecordAfter(8);
    // Five wins without the completed flag are set back to 4, so that one more win can still
    // complete the category. Wins left in a completed category are cleared to 0.
    record.Events[kFree] = 5;
    record.Events[kPremium] = 3;
    record.EventsIsComplete[kPremium] = 1;
    StartOnList(record);
    for (const auto& [category, won] : {std::pair{kFree, 4}, {kPremium, 0}}) {
        Open(category);
        EXPECT_EQ(Record().Events[category], won);
        Press("OnBackButtonClicked");
    }
}

TEST_F(CategoriesJourney, TheSixthWinInvitesToTheCategoriesOrGoesOn) {
    for (const bool accepts : {true, false}) {
        // Five levels are already done, so the one answered here is the sixth. Giving the record
        // again lets the second pass start from the same state.
        Give(RecordAfter(5));
        Start();
        Answer(kRoundsPerLevel);
        player->TapWhenReady("ResultType1View.OnClickContinueButton");
        player->TapWhenReady(accepts ? "CategoryPromoteView.OnDoButtonClicked"
                                     : "CategoryPromoteView.OnCloseButtonClicked");
        player->Wait(6);
        EXPECT_EQ(player->Sees("GameView"), !accepts);
        EXPECT_EQ(player->CanTap("EventBlock.OnEventButtonClick:0"), accepts);
    }
}

}  // namespace
}  // namespace lumarix
