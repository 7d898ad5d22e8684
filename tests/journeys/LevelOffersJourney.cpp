/*
 * Checks the offers that interrupt a level: a life after the last one is lost, a hint, and a skip.
 * Each test launches a game with a chosen number of coins, brings up an offer and takes it for
 * coins, for an advertisement or for free, or turns it down. It then reads the record, the level
 * index and the open views to see what was paid and where the player ended up. Offers that cost
 * more than the player has lead to the coins screen.
 */
#include "app/Adapters.h"
#include "core/flow/GameManager.h"
#include "journeys/Journey.h"
#include "shell/localization/LocalizationController.h"

namespace lumarix {
namespace {

// Levels count from zero, so this is both the number of levels won and the index of the one that
// opens.
constexpr int kLevel = 7;
// What a life, a skip or a pack of hints costs. Tests give exactly this, one less or one more, to
// stand on either side of the limit.
constexpr int kPrice = 5;

/// Lives, hints and skips, bought in the middle of a level.
class LevelOffers : public Journey {
protected:
    void StartLevelWith(int coins) {
        PlayerSavesData record = RecordAfter(kLevel);
        record.Coins = coins;
        record.Hints = 0;
        Give(record);
        Start();
        // Premium hints are cleared as well, so that the player has no hint of either sort. This
        // comes after Start, which loads the record and may add daily hints.
        SavesController::SetPremiumHints(0);
    }

    void LoseEveryLife() {
        // A level has three lives and each wrong pair costs one. The offer of a life opens after
        // the third.
        for (int life = 0; life < 3; ++life) player->Pair(false);
        WaitFor("HeartView");
    }

    /// A second tap would find the popup already deaf.
    void TapOnlyOnce(std::string_view control) {
        player->TapWhenReady(control);
        // No time passes between the tap and this check, so the control has to go deaf in the tap
        // itself and not when the popup has closed.
        EXPECT_FALSE(player->CanTap(control));
        player->Wait(1);
    }
};

TEST_F(LevelOffers, AnOfferKeepsItsCoinsOnItsCardAndGivesWayToTheCoinsScreen) {
    const struct {
        const char* opener;  // none for the lives, which open when the last is lost
        const char* close;
        const char* purse;
    } offers[] = {
        {"Type1LevelLogicView.OnSkipButtonPressed", "SkipView.OnClosePopupButtonClicked",
         "SkipView.OnBuyCoinsButtonClicked"},
        {"HintButtonHelper.OnClickShowHintPopup", "HintView.OnClosePopupButtonClicked",
         "HintView.OnBuyCoinsButtonClicked"},
        {nullptr, "HeartView.OnCloseButtonClicked", "HeartView.OnBuyCoinsClicked"},
    };
    for (const auto& [opener, close, purse] : offers) {
        SCOPED_TRACE(purse);
        StartLevelWith(kPrice);
        if (opener)
            player->TapWhenReady(opener);
        else
            LoseEveryLife();
        player->Wait(1);
        Node& canvas = player->game.stage.Canvas();
        // The search covers the whole canvas, views beneath included, so a count of one also shows
        // that no second card or coin counter is in sight.
        const std::vector<Node*> cards = FindShown(canvas, "frame");
        const std::vector<Node*> counters = FindShown(canvas, "purse");
        ASSERT_EQ(cards.size(), 1);
        ASSERT_EQ(counters.size(), 1);
        EXPECT_TRUE(BoxOf(*cards[0]).Holds(BoxOf(*counters[0]))) << "the coins lie on the offer's card";
        EXPECT_THAT(ShownCloseButtons(), testing::ElementsAre(close));

        player->TapWhenReady(purse);
        WaitFor("ShopView");
        player->Wait(1);
        // Only the close button of the coins screen may be left. If the offer stayed drawn, its
        // own would be listed too.
        EXPECT_THAT(ShownCloseButtons(), testing::ElementsAre("ShopView.OnBackButtonClicked"));
        player->Tap("ShopView.OnBackButtonClicked");
        player->Wait(1);
        // The offer has to return by itself, as nothing here opens it again.
        EXPECT_THAT(ShownCloseButtons(), testing::ElementsAre(close)) << "the offer is back";
        EXPECT_TRUE(player->CanTap(close));
    }
}

TEST_F(LevelOffers, TheFreeOffersReadAsTheirLanguageWritesThem) {
    const struct {
        LocalizationType language;
        const char* opener;  // none for the lives, which open when the last is lost
        const char* view;
        const char* reads;
    } offers[] = {
        {LocalizationType::EN, nullptr, "HeartView", "Free life"},
        {LocalizationType::JA, nullptr, "HeartView", "無料ライフ"},
        {LocalizationType::JA, "Type1LevelLogicView.OnSkipButtonPressed", "SkipView", "無料スキップ"},
        {LocalizationType::JA, "HintButtonHelper.OnClickShowHintPopup", "HintView", "無料1ヒント"},
    };
    for (const auto& [language, opener, view, reads] : offers) {
        SCOPED_TRACE(reads);
        StartLevelWith(kPrice);
        // Changed while the level is open but before the offer is, so the offer must take its text
        // from the new language.
        LocalizationController::Instance->ChangeLocalization(language);
        if (opener)
            player->TapWhenReady(opener);
        else
            LoseEveryLife();
        WaitFor(view);
        player->Wait(1);
        EXPECT_TRUE(player->Reads(reads));
    }
}

TEST_F(LevelOffers, TheLastCoinsBuyALifeAndTheLevelGoesOn) {
    StartLevelWith(kPrice);
    LoseEveryLife();
    TapOnlyOnce("HeartView.OnBuyLifeClicked");
    player->Wait(10);
    EXPECT_EQ(Record().Coins, 0);
    // The level is open with nothing above it, neither the offer nor a result.
    EXPECT_THAT(player->OpenViews(), testing::ElementsAre("MainView", "GameView"));
    // All three lives were lost, so the one on show is the one just bought.
    EXPECT_TRUE(player->Reads("1x"));
}

TEST_F(LevelOffers, TheCountdownWaitsForTheShopAndGoesOnAfterAFailedAdvertisement) {
    // One coin short, so the tap on the price opens the coins screen instead of giving a life.
    StartLevelWith(kPrice - 1);
    LoseEveryLife();
    player->TapWhenReady("HeartView.OnBuyLifeClicked");
    // Time spent in the coins screen must not use up the offer, which has to be there for the next
    // tap after the return.
    player->Wait(10);
    player->Tap("ShopView.OnBackButtonClicked");

    player->game.adapters->ads.rewarded.failsToShow = true;
    player->TapWhenReady("HeartView.OnBuyLifePerAdClicked");
    // The failed advertisement gives no life, so the countdown runs out and the level ends as
    // lost, with the coins untouched.
    WaitFor("ResultType1View");
    EXPECT_EQ(Record().Coins, kPrice - 1);
}

TEST_F(LevelOffers, AnAdvertisementEarnsALife) {
    // With no coins, the life can only have come from the advertisement.
    StartLevelWith(0);
    LoseEveryLife();
    player->TapWhenReady("HeartView.OnBuyLifePerAdClicked");
    WatchAd();
    player->Wait(10);
    EXPECT_THAT(player->OpenViews(), testing::ElementsAre("MainView", "GameView"));
    EXPECT_TRUE(player->Reads("1x"));
}

TEST_F(LevelOffers, HintsComeForAnAdvertisementOrForCoinsAndAreKept) {
    StartLevelWith(kPrice + 1);
    player->TapWhenReady("HintButtonHelper.OnClickShowHintPopup");
    player->TapWhenReady("HintView.OnGetHintsForAddsButtonClicked");
    WatchAd();
    WaitForClosed("HintView");
    EXPECT_EQ(Record().Hints, 1);

    // Spends the hint just earned, because the popup is offered only when none is left.
    player->TapWhenReady("HintButtonHelper.OnClickUseHint");
    player->TapWhenReady("HintButtonHelper.OnClickShowHintPopup");
    TapOnlyOnce("HintView.OnBuyHintsForCoinsClicked");
    Start();
    // The count went from 1 to 0 by use and to 3 by the purchase. The 6 coins less the price of 5
    // leave 1, and both numbers are read after a relaunch.
    EXPECT_EQ(Record().Hints, 3);
    EXPECT_EQ(Record().Coins, 1);
}

TEST_F(LevelOffers, ASkipIsPaidOnceAndNotGivenOnCredit) {
    StartLevelWith(kPrice);
    player->TapWhenReady("Type1LevelLogicView.OnSkipButtonPressed");
    TapOnlyOnce("SkipView.OnBuySkipForCoinsClicked");
    EXPECT_EQ(Record().Coins, 0);

    // Gives the next level time to come in before its own skip button is looked for.
    player->Wait(5);
    player->TapWhenReady("Type1LevelLogicView.OnSkipButtonPressed");
    player->TapWhenReady("SkipView.OnBuySkipForCoinsClicked");
    WaitFor("ShopView");
    // Still one level on and not two: the second skip, with no coins left, led to the coins
    // screen.
    EXPECT_EQ(GameManager::Instance->CurrentLevelIndex, kLevel + 1);
}

TEST_F(LevelOffers, ASoundLevelIsSkippedForFree) {
    constexpr int kSoundLevel = 6;
    Give(RecordAfter(kSoundLevel));
    Start();
    // Read once the game has loaded, so that only what the skip itself does to the coins is
    // compared.
    const int coins = Record().Coins;
    player->TapWhenReady("SkipView.OnContinueButtonAudioSkipPopup");
    // Going on with the sound level answers the question for good in this session, so the skip
    // button below is needed to leave it.
    EXPECT_FALSE(GameManager::Instance->askToSkipAudio);

    player->TapWhenReady("Type1LevelLogicView.OnSkipButtonPressed");
    TapOnlyOnce("SkipView.OnSkipForFree");
    EXPECT_EQ(GameManager::Instance->CurrentLevelIndex, kSoundLevel + 1);
    EXPECT_EQ(Record().Coins, coins);
}

TEST_F(LevelOffers, ALostSoundLevelIsSkippedForFreeFromItsResult) {
    constexpr int kSoundLevel = 6;
    Give(RecordAfter(kSoundLevel));
    Start();
    const int coins = Record().Coins;
    player->TapWhenReady("SkipView.OnContinueButtonAudioSkipPopup");
    LoseEveryLife();
    player->TapWhenReady("HeartView.OnCloseButtonClicked");
    player->TapWhenReady("ResultType1View.OnClickSkipButton");
    player->TapWhenReady("SkipView.OnSkipForFree");
    // Once the free skip is taken, the paid one on the same popup must be deaf, or a second tap
    // could charge for it.
    EXPECT_FALSE(player->CanTap("SkipView.OnBuySkipForCoinsClicked"));
    player->Wait(6);
    EXPECT_EQ(GameManager::Instance->CurrentLevelIndex, kSoundLevel + 1);
    EXPECT_EQ(Record().Coins, coins);
    EXPECT_THAT(player->OpenViews(), testing::ElementsAre("MainView", "GameView"));
}

TEST_F(LevelOffers, ALostLevelCanBeSkippedFromItsResult) {
    // Without coins the advertisement is the only way to pay for the skip.
    StartLevelWith(0);
    LoseEveryLife();
    player->TapWhenReady("HeartView.OnCloseButtonClicked");
    player->TapWhenReady("ResultType1View.OnClickSkipButton");
    player->TapWhenReady("SkipView.OnSkipForAddsButtonClicked");
    WatchAd();
    player->Wait(6);
    EXPECT_EQ(GameManager::Instance->CurrentLevelIndex, kLevel + 1);
    EXPECT_THAT(player->OpenViews(), testing::ElementsAre("MainView", "GameView"));
}

}  // namespace
}  // namespace lumarix
