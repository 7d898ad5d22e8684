/*
 * Offers advertisements through the loading view and raises revenue events on the ad service, then
 * checks what the caller, the outbox and the player's record receive. Offer notes the callbacks in
 * outcomes, so a test can tell a reward from a failure and count them. Earn goes straight to the
 * rewarded unit without showing anything. Tests of the outbox depend on entries being taken out as
 * they are read, so the order of the checks matters.
 */
#include "app/Adapters.h"
#include "core/flow/GameManager.h"
#include "journeys/Journey.h"
#include "services/ads/AdsLoadingView.h"

namespace lumarix {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

class AdsJourney : public Journey {
protected:
    AdsJourney() {
        StartOnMap(RecordAfter(4));
        // Discards whatever starting up put in the outbox, so that later checks see just the
        // entries a test causes.
        player->TakeOutbox();
    }

    HouseAds& Service() { return player->game.adapters->ads; }

    void Offer(bool isInterstitial = false) {
        // Clearing here lets a test judge each offer alone, even when it makes several in a row.
        outcomes.clear();
        Views().adsLoadingView->ShowView(
            isInterstitial, RewardType::extra_life, [this] { outcomes.push_back("reward"); },
            [this] { outcomes.push_back("failed"); });
    }

    // The wait comes first, so secondsLater is the pause before this payment, which decides
    // whether it passes as new or as a duplicate.
    void Earn(double revenue, double secondsLater) {
        player->Wait(secondsLater);
        AdInfo info;
        info.revenue = revenue;
        Service().rewarded.RevenuePaid(info);
    }

    std::vector<std::string> outcomes;
};

TEST_F(AdsJourney, OnlyAnAdvertisementWatchedToTheEndPays) {
    Offer();
    player->TapWhenReady("AdScreen.Close");
    player->Wait(10);
    EXPECT_THAT(outcomes, IsEmpty());
    EXPECT_THAT(Sent("analytics"), ElementsAre("rewarded_ad_clicked", "ad_impression"));

    Offer();
    WatchAd();
    EXPECT_THAT(outcomes, ElementsAre("reward"));
    EXPECT_THAT(Sent("analytics"), ElementsAre("rewarded_ad_clicked", "ad_impression", "rewarded_ad_completed"));

    Offer(true);
    player->TapWhenReady("AdScreen.Close");
    EXPECT_THAT(outcomes, ElementsAre("reward"));
    EXPECT_THAT(Sent("analytics"), ElementsAre("ad_impression"));
}

TEST_F(AdsJourney, EveryWayOfFailingTellsTheCallerOnce) {
    HouseAds::HouseUnit& unit = Service().rewarded;
    // A copy, because the mishaps empty unit.loaded and every round has to begin with an
    // advertisement ready.
    const AdInfo ad = unit.loaded.value();
    const std::tuple<const char*, double, Action> mishaps[] = {
        {"none is loaded", 0, [&] { unit.loaded.reset(); }},
        {"it vanishes after the check", 0.7, [&] { unit.loaded.reset(); }},
        {"it fails to show", 0, [&] { unit.failsToShow = true; }}};
    for (const auto& [name, delay, happen] : mishaps) {
        unit.loaded = ad;
        Offer();
        player->Wait(delay);
        happen();
        player->Wait(5);
        EXPECT_THAT(outcomes, ElementsAre("failed")) << name;
        EXPECT_THAT(player->OpenViews(), ElementsAre("MainView")) << name;
    }
    EXPECT_TRUE(unit.IsReady()) << "a failed showing loads the next one";
}

TEST_F(AdsJourney, FailedLoadsAreRetriedEverLaterUpToAMinute) {
    HouseAds::HouseUnit& unit = Service().rewarded;
    const Owner listener;
    std::vector<double> failures;
    unit.LoadFailed.Subscribe(listener, [&] { failures.push_back(Clock::RealTime()); });
    unit.loaded.reset();
    unit.failsToLoad = true;
    unit.Load();
    // Eight failures give seven gaps, 10 + 20 + 30 + 40 + 50 + 60 + 60 = 270 seconds, which fits
    // in the limit of 300.
    ASSERT_TRUE(player->WaitUntil([&] { return failures.size() == 8; }, 300));
    std::vector<long> gaps;
    for (size_t retry = 1; retry < failures.size(); ++retry)
        gaps.push_back(std::lround(failures[retry] - failures[retry - 1]));
    EXPECT_THAT(gaps, ElementsAre(10, 20, 30, 40, 50, 60, 60));
}

TEST_F(AdsJourney, RevenueGathersUntilItIsWorthReportingAndNeverCountsTwice) {
    Earn(0.1, 3);
    EXPECT_EQ(Record().UserValue, 0.1);
    EXPECT_THAT(Sent("conversion"), IsEmpty());

    // This tiny payment lifts the sum from 0.1 to 0.1000025, enough to be reported, and the stored
    // value goes back to 0. Purchase has to carry the whole sum, not the last payment.
    Earn(0.0000025, 3);
    EXPECT_EQ(Record().UserValue, 0);
    std::map<std::string, OutboxEntry::Params> sent;
    for (const OutboxEntry& entry : player->TakeOutbox()) sent[entry.name] = entry.params;
    EXPECT_EQ(sent["custom_ad_revenue"], (OutboxEntry::Params{{"value", "2"}}));
    EXPECT_THAT(sent["Purchase"], Contains(OutboxEntry::Params::value_type("value", 0.1 + 0.0000025)));
    EXPECT_TRUE(sent.contains("purchase"));

    // Half the pause used above, so the payment is taken for a repeat. A stored value of 0 could
    // also mean it was reported, so the two crash entries are what show it was refused.
    Earn(0.5, 1.5);
    EXPECT_EQ(Record().UserValue, 0);
    EXPECT_THAT(Sent("crash"), ElementsAre("Try to log OnRewardedAdRevenuePaidEvent duplicate",
                                           "Try to log Tenjin Rewarded.OnAdRevenuePaidEvent duplicate"));
}

TEST_F(AdsJourney, WithAnalyticsOffOnlyTheImpressionLeaves) {
    GameManager::Instance->isAnalyticsOff = true;
    Earn(0.5, 3);
    std::vector<std::string> sent;
    for (const OutboxEntry& entry : player->TakeOutbox())
        if (entry.kind != "notification") sent.push_back(entry.kind + " " + entry.name);
    EXPECT_THAT(sent, ElementsAre("attribution ad_impression"));
    EXPECT_EQ(Record().UserValue, 0);
}

}  // namespace
}  // namespace lumarix
