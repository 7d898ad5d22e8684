/*
 * Follows the profile button to the connect popup's information panel and checks the sign-up
 * promise and the two links there.
 */
#include "core/flow/GameConfig.h"
#include "journeys/Journey.h"

namespace lumarix {
namespace {

using testing::ElementsAre;

using AccountPopups = Journey;

TEST_F(AccountPopups, SigningUpPromisesCoinsAndLinksToTheTermsAndThePolicy) {
    StartOnMap(RecordAfter(7));
    player->Tap("MainView.OnProfileButtonClicked");
    player->TapWhenReady("ProfileView.OnConnectButtonClicked");
    player->TapWhenReady("ConnectView.OnInfoButtonClicked");
    player->Wait(1);
    EXPECT_TRUE(player->Reads("+10"));
    EXPECT_TRUE(player->Reads("Sign up to keep your progress"));
    EXPECT_FALSE(player->CanTap("ConnectView.OnLoginWithAppleButtonClicked"));

    player->TapLink(0);
    player->TapLink(1);
    const Config& config = GameConfig::Instance->Config;
    // The addresses are compared in order, so link 0 has to open the terms and link 1 the policy,
    // with nothing else opened.
    EXPECT_THAT(Sent("url"), ElementsAre(config.supportTermsOfUse, config.supportPrivacyPolicy));
}

}  // namespace
}  // namespace lumarix
