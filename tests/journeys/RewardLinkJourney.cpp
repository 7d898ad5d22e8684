/*
 * Opens reward links, both as the launch URL and in a running game, and compares the player's
 * record and the views afterwards. LinkFor encodes a path with the same key that the constructor
 * configures as hex text, so the two must change together.
 */
#include "core/model/ShortCodeEncoder.h"
#include "journeys/Journey.h"

namespace lumarix {
namespace {

class RewardLinkJourney : public Journey {
protected:
    RewardLinkJourney() { Configure(R"({"deepLinks": {"xorKey": "0123456789abcdef"}})"); }

    static std::string LinkFor(const std::string& path) {
        return "lumarix://s_" + ShortCodeEncoder(0x0123456789ABCDEF).EncodeFromPath(path);
    }

    void Open(const std::string& url) {
        player->game.OpenLink(url);
        player->Wait(2);
    }
};

TEST_F(RewardLinkJourney, ALinkPaysOnceWhetherItLaunchesTheGameOrReachesIt) {
    Give(RecordAfter(4));
    options.launchUrl = LinkFor("c_100_20261226");
    Start();
    EXPECT_TRUE(player->Reads("+100"));
    player->TapWhenReady("RewardRecievedView.OnTakeButtonClicked");
    WaitForClosed("RewardRecievedView");

    // The same link comes twice with no wait between, so the second one arrives before the first
    // has had time to settle.
    player->game.OpenLink(LinkFor("t_4_20261227"));
    Open(LinkFor("t_4_20261227"));
    EXPECT_FALSE(player->Sees("ErrorView"));

    // The used link must be refused after a relaunch too, so its use has to be remembered beyond
    // one run.
    options.launchUrl = LinkFor("c_100_20261226");
    Start();
    EXPECT_TRUE(player->Sees("ErrorView"));
    // A second payment of 100 would make this 210.
    EXPECT_EQ(Record().Coins, 110);
    EXPECT_EQ(Record().Hints, 7);
}

TEST_F(RewardLinkJourney, AStaleOrMalformedLinkChangesNothing) {
    StartOnMap(RecordAfter(4));
    const PlayerSavesData before = Record();
    // The first two links are properly encoded and fail by their content; the others have an empty
    // code, a code that was never encoded, or no s_ prefix.
    for (const std::string& url : std::vector<std::string>{LinkFor("c_5_20261224"), LinkFor("e_5_20261228"),
                                                           "lumarix://s_", "lumarix://s_no-code", "lumarix://shop"}) {
        Open(url);
        EXPECT_TRUE(Record() == before) << url;
        EXPECT_THAT(player->OpenViews(), testing::ElementsAre("MainView")) << url;
    }
}

}  // namespace
}  // namespace lumarix
