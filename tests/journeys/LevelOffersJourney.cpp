#include "app/Adapters.h"
#include "core/flow/GameManager.h"
#include "journeys/Journey.h"

namespace lumarix {
namespace {

constexpr int kLevel = 7;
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
        SavesController::SetPremiumHints(0);
    }

    void LoseEveryLife() {
        for (int life = 0; life < 3; ++life) player->Pair(false);
        WaitFor("HeartView");
    }

    /// A second tap would find the popup already deaf.
    void TapOnlyOnce(std::string_view control) {
        player->TapWhenReady(control);
        EXPECT_FALSE(player->CanTap(control));
        player->Wait(1);
    }
};

TEST_F(LevelOffers, TheLastCoinsBuyALifeAndTheLevelGoesOn) {
    StartLevelWith(kPrice);
    LoseEveryLife();
    TapOnlyOnce("HeartView.OnBuyLifeClicked");
    player->Wait(10);
    EXPECT_EQ(Record().Coins, 0);
    EXPECT_THAT(player->OpenViews(), testing::ElementsAre("MainView", "GameView"));
    EXPECT_TRUE(player->Reads("1x"));
}

TEST_F(LevelOffers, TheCountdownWaitsForTheShopAndGoesOnAfterAFailedAdvertisement) {
    StartLevelWith(kPrice - 1);
    LoseEveryLife();
    player->TapWhenReady("HeartView.OnBuyLifeClicked");
    player->Wait(10);
    player->Tap("ShopView.OnBackButtonClicked");

    player->game.adapters->ads.rewarded.failsToShow = true;
    player->TapWhenReady("HeartView.OnBuyLifePerAdClicked");
    WaitFor("ResultType1View");
    EXPECT_EQ(Record().Coins, kPrice - 1);
}

TEST_F(LevelOffers, AnAdvertisementEarnsALife) {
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

    player->TapWhenReady("HintButtonHelper.OnClickUseHint");
    player->TapWhenReady("HintButtonHelper.OnClickShowHintPopup");
    TapOnlyOnce("HintView.OnBuyHintsForCoinsClicked");
    Start();
    EXPECT_EQ(Record().Hints, 3);
    EXPECT_EQ(Record().Coins, 1);
}

TEST_F(LevelOffers, ASkipIsPaidOnceAndNotGivenOnCredit) {
    StartLevelWith(kPrice);
    player->TapWhenReady("Type1LevelLogicView.OnSkipButtonPressed");
    TapOnlyOnce("SkipView.OnBuySkipForCoinsClicked");
    EXPECT_EQ(Record().Coins, 0);

    player->Wait(5);
    player->TapWhenReady("Type1LevelLogicView.OnSkipButtonPressed");
    player->TapWhenReady("SkipView.OnBuySkipForCoinsClicked");
    WaitFor("ShopView");
    EXPECT_EQ(GameManager::Instance->CurrentLevelIndex, kLevel + 1);
}

TEST_F(LevelOffers, ASoundLevelIsSkippedForFree) {
    constexpr int kSoundLevel = 6;
    Give(RecordAfter(kSoundLevel));
    Start();
    const int coins = Record().Coins;
    player->TapWhenReady("SkipView.OnContinueButtonAudioSkipPopup");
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
    EXPECT_FALSE(player->CanTap("SkipView.OnBuySkipForCoinsClicked"));
    player->Wait(6);
    EXPECT_EQ(GameManager::Instance->CurrentLevelIndex, kSoundLevel + 1);
    EXPECT_EQ(Record().Coins, coins);
    EXPECT_THAT(player->OpenViews(), testing::ElementsAre("MainView", "GameView"));
}

TEST_F(LevelOffers, ALostLevelCanBeSkippedFromItsResult) {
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
