/*
 * Tests the start over the network against the local cloud: the connection probes, the fetch of
 * the remote configuration and the sign-in. Faults and remote values are put in place after the
 * launch and before loading ends, so that the first requests meet them. A later check then runs
 * with the faults mended and shows what is tried again and what is not. Whatever goes wrong, the
 * built-in values must leave a game that can be played.
 */
#include "core/flow/GameConfig.h"
#include "core/flow/GameManager.h"
#include "engine/Json.h"
#include "journeys/CloudJourney.h"
#include "services/cloud/FirebasePlugin.h"
#include "services/cloud/FirebaseRemoteConfigPlugin.h"
#include "services/cloud/RemoteKeys.h"
#include "services/connectivity/InternetConnectionManager.h"
#include "shell/popups/MessageView.h"

namespace lumarix {
namespace {

class OnlineStart : public CloudJourney {
protected:
    OnlineStart() { Give(RecordAfter(4)); }

    static FirebaseRemoteConfigPlugin& Remote() { return *FirebaseRemoteConfigPlugin::Instance; }
    // Needs a signed-in player, since the current user is used without a test for null.
    static std::string UserId() { return FirebasePlugin::Instance->GetFirebaseAuth().CurrentUser()->UserId; }

    // Asks for a check and leaves three seconds for the probe and for the fetch and sign-in that
    // may follow it.
    void Check() {
        InternetConnectionManager::Instance->CheckInternetConnection(true);
        player->Wait(3);
    }
};

TEST_F(OnlineStart, TheSecondProbeStandsInForASilentFirst) {
    Launch();
    // The first probe gets no answer for a minute. At 4.9 seconds the game still waits for it, and
    // going online after that is the work of the second probe.
    Break("/generate_204", {.delay = 60});
    player->Wait(4.9);
    EXPECT_FALSE(InternetConnectionManager::Instance->IsOnline);
    WaitFor("GameView");
    EXPECT_TRUE(Remote().IsFetched);
    EXPECT_FALSE(player->Sees("MessageView"));
}

TEST_F(OnlineStart, AThrottledFetchIsTriedAgainAtTheNextCheck) {
    Launch();
    player->SetRemote("SupportEmail", "new@lumarix.example");
    Break(":fetch", {.status = kHttpTooManyRequests});
    WaitFor("GameView");
    player->Wait(3);
    // The refused fetch does not hold up the start, and the getter falls back to the built-in
    // address.
    EXPECT_EQ(Remote().GetSupportEmail(), Settings::Text("remoteDefaults.supportEmail"));

    Mend();
    Check();
    EXPECT_EQ(Remote().GetSupportEmail(), "new@lumarix.example");
}

TEST_F(OnlineStart, RubbishInEveryRemoteKeyLeavesTheBuiltInGame) {
    // A text that does not parse, two that parse into something other than an object, and an empty
    // one.
    for (const char* rubbish : {"{\"", "null", "[]", ""}) {
        Launch();
        // The keys come from the same lists that the game uses, so a key added there is tried here
        // as well.
        for (const auto& document : RemoteKeys::Documents(GameConfig::Instance->Config))
            player->SetRemote(document.key, rubbish);
        for (const auto& scalar : RemoteKeys::Scalars(1)) player->SetRemote(scalar.key, rubbish);
        WaitFor("GameView");
        EXPECT_EQ(GameManager::Instance->CurrentTaskNameArray,
                  Remote().GetDefaultLevelsScheme(LocalizationType::EN, "US")->TaskNameArray);
        EXPECT_FALSE(GameManager::Instance->CurrentCategoriesListInfo.CategoryNumbers.empty()) << rubbish;
    }
}

TEST_F(OnlineStart, GettersHandOutOnlyWhatTheyHaveChecked) {
    Launch();
    // Valid JSON, but with a version that is no number and no tasks. The scheme is refused as a
    // whole, which is why the game still has levels.
    player->SetRemote("Orvell_LevelsScheme_EN_US_v2", R"({"levelsSchemeVersion": "none", "taskNameArray": []})");
    // The fraction is cut off and not rounded, so 2.9 gives 2.
    player->SetRemote("Orvell_SkipProLevel", "2.9");
    // A negative build number becomes 0 and is reported. It is the one value of this test that
    // leads to a crash report.
    player->SetRemote("Orvell_AppIOSLastBuildNumber", "-1");
    // Splitting keeps the empty parts, both between two commas and after the last one, so four
    // entries come out.
    player->SetRemote("Orvell_BrokenQuestions", "7,,9,");
    player->SetRemote("Orvell_SocialLinkFacebook", "");
    WaitUntilLoaded();

    EXPECT_FALSE(GameManager::Instance->CurrentTaskInfos.empty());
    EXPECT_EQ(Remote().GetSkipProLevel(), 2);
    EXPECT_EQ(Remote().GetAppIOSLastBuildNumber(), 0);
    EXPECT_THAT(Sent("crash"), testing::ElementsAre("Wrong number in Orvell_AppIOSLastBuildNumber"));
    EXPECT_THAT(Remote().GetBrokenQuestions(), testing::ElementsAre("7", "", "9", ""));
    EXPECT_EQ(Remote().GetSocialLink(SocialType::Facebook), Remote().GetSocialLink(SocialType::Tiktok));
}

TEST_F(OnlineStart, AnEventWithAnUnreadableDateIsPassedOver) {
    Json event = {{"Id", 2},
                  {"LocalizationKey", "EasterTitle_CalendarEvent"},
                  {"StartDate", "2027-02-01"},
                  {"EndDate", "2027-02-20"}};
    // All nine notification dates are filled in, so that the end date set below is the single
    // thing wrong with the copy.
    for (int notification = 1; notification <= 9; ++notification)
        event[fmt::format("Notification{0}Date", notification)] = "2027-02-01T18:00:00";
    Json unreadable = event;
    unreadable["Id"] = 1;
    unreadable["EndDate"] = "soon";
    Launch();
    // The unreadable event stands under the first key, so the good one is found only if reading
    // goes on after the failure.
    player->SetRemote("Orvell_CalendarEventsInfo", Json{{"CalendarEvents", {{"1", unreadable}, {"2", event}}}}.dump());
    WaitFor("GameView");
    EXPECT_EQ(GameManager::Instance->nextCalendarEventId, 2);
    EXPECT_THAT(player->Errors(),
                testing::ElementsAre("CalendarEvent with ID 1 is passed over: 'soon' is not a date."));
}

TEST_F(OnlineStart, ComingOnlineWithdrawsTheMessageAndSignsInForGood) {
    Launch();
    player->SetNetwork(false);
    WaitUntilLoaded();
    ASSERT_TRUE(player->Sees("MessageView"));

    // Coming online does not close the message by itself here: the check that follows does, and it
    // also signs the player in.
    player->SetNetwork(true);
    Check();
    EXPECT_FALSE(player->Sees("MessageView"));
    const std::string user = UserId();
    // A new start a day later must find the same account and not make another.
    player->Jump(std::chrono::days(1));
    Start();
    EXPECT_EQ(UserId(), user);
}

TEST_F(OnlineStart, ACheckDuringACheckAsksNothingAndOnlyTheNoInternetMessageGivesWay) {
    Start();
    std::map<std::string, int> asked;
    Net().interfere = [&asked](const HttpRequest& request) {
        for (const char* part : {"/generate_204", "/hotspot-detect.html", ":fetch", ":lookup"})
            asked[part] += Contains(request.url, part);
        // The delay of a second keeps the first check under way when the second is asked for.
        // Without it both could run one after the other and the probe would count 2.
        return Network::Fault{.delay = 1};
    };
    InternetConnectionManager::Instance->CheckInternetConnection(true);
    Check();
    EXPECT_EQ(asked, (std::map<std::string, int>{
                         {"/generate_204", 1}, {"/hotspot-detect.html", 0}, {":fetch", 0}, {":lookup", 0}}))
        << "fetched and reloaded once are enough for a run of the game";

    Mend();
    // A successful check withdraws the message about the missing connection, but low space has
    // nothing to do with the network and stays.
    for (const auto& [message, staysOpen] :
         {std::pair{MessageType::LowSpace, true}, {MessageType::NoInternet, false}}) {
        Views().messageView->ShowView(message);
        player->Wait(1);
        Check();
        EXPECT_EQ(player->Sees("MessageView"), staysOpen) << static_cast<int>(message);
        Views().messageView->CloseView();
        WaitForClosed("MessageView");
    }
}

TEST_F(OnlineStart, StoppingTheChecksSaysInWordsWhatItStopped) {
    Start();
    // With the probe held back, a check is certain to be running when the checks are stopped.
    Break("/generate_204", {.delay = 60});
    const Owner listener;
    std::vector<std::string> lines;
    Log::Written.Subscribe(listener, [&](LogType, const std::string& line) { lines.push_back(line); });
    InternetConnectionManager::Instance->StartChecking();
    player->Wait(1);
    InternetConnectionManager::Instance->StopChecking();
    EXPECT_THAT(lines, testing::Contains("Stopped routines: periodic 1, check 1, sign-in chain 0"));
    // The pattern has to match a whole line, so this rules out a line of bare digits but not the
    // numbers in the sentence above.
    EXPECT_THAT(lines, testing::Not(testing::Contains(testing::MatchesRegex("[0-9]+"))));
}

TEST_F(OnlineStart, AFailedFirstSignInLeavesAPlayableGameAndIsTriedAtTheNextCheck) {
    Launch();
    // The account fails while the fetch is left alone, which shows that the two do not depend on
    // each other.
    Break(":signUp", {.status = kHttpServerError});
    WaitFor("GameView");
    EXPECT_FALSE(FirebasePlugin::Instance->GetFirebaseAuth().CurrentUser());
    EXPECT_TRUE(Remote().IsFetched) << "the configuration needs no account";

    Mend();
    Check();
    EXPECT_TRUE(FirebasePlugin::Instance->GetFirebaseAuth().CurrentUser());
}

TEST_F(OnlineStart, EachEnvironmentHasItsOwnAccountAndConfiguration) {
    Start();
    const std::string user = UserId();
    // The second environment reads its own file. Its 1 differs from the 0 expected of the first,
    // so the value tells which configuration is in use.
    ASSERT_TRUE(WriteFile(options.CloudFolder() / "remote-config.preprod.json", R"({"Orvell_SkipProLevel": 1})"));

    // Goes over and back again: the second round must find the first account, not a new one.
    for (const bool usePreprod : {true, false}) {
        GameManager::Instance->usePreprod = usePreprod;
        FirebasePlugin::Instance->RunUpdateFirebase();
        // The loading view has to appear before its closing is awaited, or the wait could end
        // before the reload has begun.
        WaitFor("LoadingView");
        WaitForClosed("LoadingView");
        EXPECT_EQ(UserId() != user, usePreprod);
        EXPECT_EQ(Remote().GetSkipProLevel(), usePreprod ? 1 : 0);
    }
}

}  // namespace
}  // namespace lumarix
