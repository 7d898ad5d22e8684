/*
 * Checks that a player whose accepted terms are outdated must agree once before going on, and that
 * the agreement outlives a restart.
 */
#include "core/flow/GameConfig.h"
#include "journeys/Journey.h"

namespace lumarix {
namespace {

using ConsentJourney = Journey;

TEST_F(ConsentJourney, NewTermsCanBeReadAndAreAcceptedOnce) {
    PlayerSavesData record = RecordAfter(4);
    // The privacy policy is already at the new version, so the terms alone bring up the screen.
    record.PrivacyPolicyVersion = 7;
    Give(record);
    Launch();
    player->SetRemote("Orvell_PrivacyPolicyAndTermsOfUseVersion", "7");
    WaitUntilLoaded();

    player->TapLink(0);
    player->TapLink(1);
    const Config& config = GameConfig::Instance->Config;
    EXPECT_THAT(Sent("url"), testing::ElementsAre(config.supportTermsOfUse, config.supportPrivacyPolicy));
    // Agreeing is the only control, so the screen cannot be dismissed any other way.
    EXPECT_THAT(player->Controls(), testing::ElementsAre("PrivacyPolicyAgreeingView.OnAgreeButtonClicked"));
    player->Tap("PrivacyPolicyAgreeingView.OnAgreeButtonClicked");
    player->Wait(1);

    Start();
    EXPECT_EQ(Record().TermsOfUseVersion, 7);
    EXPECT_FALSE(player->Sees("PrivacyPolicyAgreeingView"));
}

}  // namespace
}  // namespace lumarix
