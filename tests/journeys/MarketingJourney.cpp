/*
 * Checks what the game exchanges with push messaging, campaign attribution, analytics and crash
 * reporting. The fixture starts a game with four levels done before each test body runs, so the
 * plugins are already in place. The tests then feed in messages, attribution data, pauses or a
 * lost network at the outer edge, and read the effect from the log, the record, the user
 * properties, the outbox or the local cloud. Since the start itself sends things too, some tests
 * first put aside what has gone out.
 */
#include "app/Adapters.h"
#include "core/flow/GameManager.h"
#include "engine/Files.h"
#include "engine/Strings.h"
#include "journeys/Journey.h"
#include "services/analytics/FirebaseAnalyticsPlugin.h"
#include "services/marketing/TenjinPlugin.h"
#include "services/messaging/FirebaseMessagingPlugin.h"
#include "shell/localization/LocalizationController.h"

namespace lumarix {
namespace {

using testing::ElementsAre;
using testing::UnorderedElementsAre;

class MarketingJourney : public Journey {
protected:
    MarketingJourney() {
        Give(RecordAfter(4));
        Start();
    }

    Adapters& Outside() { return *player->game.adapters; }

    /// Sends one message to each topic, and tells which of them arrive.
    std::vector<std::string> TopicsHeard() {
        const Owner listener;
        std::vector<std::string> heard;
        // The topic is also the title of the message sent to it, so the titles gathered here name
        // the topics that arrived.
        Outside().push.MessageReceived.Subscribe(listener,
                                                 [&](const PushMessage& message) { heard.push_back(message.title); });
        // Leaves time for a change of topics to reach the cloud before anything is sent to them.
        player->Wait(3);
        // Trimmed because white space around the secret in the file would end up in the
        // authorization header.
        const std::string secret =
            Trim(ReadFile(options.CloudFolder() / localcloud::LocalCloud::kPublisherSecretFile).value());
        for (const char* topic : {"important", "general_en", "general_pl"}) {
            // Doubled braces come out as single ones and the topic fills both places, so
            // "important" gives {"topic": "important", "title": "important"}.
            HttpRequest send = HttpRequest::Post("http://cloud/v1/push/send", kJsonType,
                                                 fmt::format(R"({{"topic": "{0}", "title": "{0}"}})", topic));
            send.headers["Authorization"] = "Bearer " + secret;
            EXPECT_TRUE(Outside().network.cloud.Handle(send).IsSuccess()) << topic;
        }
        // Long enough for delivery, and the topics that should stay silent get the same chance to
        // be heard.
        player->Wait(31);
        return heard;
    }
};

TEST_F(MarketingJourney, PushTopicsFollowTheLanguage) {
    EXPECT_THAT(TopicsHeard(), UnorderedElementsAre("important", "general_en"));
    LocalizationController::Instance->ChangeLocalization(LocalizationType::PL);
    EXPECT_THAT(TopicsHeard(), UnorderedElementsAre("important", "general_pl"));

    // Read while the game still runs, since the plugin is needed for it. The log is examined after
    // quitting, so the lines written on the way out are covered too.
    const std::string token = FirebaseMessagingPlugin::Instance->FCMToken.value();
    Quit();
    EXPECT_THAT(ReadFile(options.dataFolder / "lumarix.log").value(), testing::Not(testing::HasSubstr(token)));
}

TEST_F(MarketingJourney, AMessageIsHandledOnceEvenAfterARestart) {
    // A handler left over from before the restart would handle each message a second time, and the
    // list below would show it.
    GameManager::Instance->RestartApp();
    WaitUntilLoaded();
    const Owner listener;
    std::vector<std::string> handled;
    Log::Written.Subscribe(listener, [&](LogType, const std::string& line) {
        if (line.starts_with("news ")) handled.push_back(line);
    });
    // The second message repeats id 7 and is dropped although its type differs. Messages without
    // an id cannot be told apart, so both of those are handled.
    for (auto [id, type] : {std::pair{"7", "news a"}, {"7", "news b"}, {"", "news c"}, {"", "news d"}}) {
        Outside().push.MessageReceived({id, "", "", {{"type", type}}});
        player->Wait(1);
    }
    // The data that launched the game is picked up at a return from pause. It goes through two
    // pauses here and must be handled at the first return alone.
    Outside().push.launchData["type"] = "news e";
    for (const bool isPaused : {true, false, true, false}) {
        player->game.SetPaused(isPaused);
        player->Wait(1);
    }
    EXPECT_THAT(handled, ElementsAre("news a", "news c", "news d", "news e"));
}

TEST_F(MarketingJourney, TheCampaignReachesTheRecordAndTheUserProperties) {
    EXPECT_EQ(Record().IsOrganic, 1);
    std::map<std::string, std::string>& properties = Outside().analytics.properties;
    EXPECT_EQ(properties["level_number"], "5");
    // The property is the first three letters in upper case: "organic" gives ORG, and "tv" is
    // short enough to stay whole. Letters count, not bytes, as the Cyrillic name shows. An empty
    // name leaves the earlier value in place.
    for (auto [campaign, property] : {std::pair{"organic", "ORG"}, {"tv", "TV"}, {"зима", "ЗИМ"}, {"", "ЗИМ"}}) {
        TenjinPlugin::Instance->OnAttributionInfoData({{"campaign_name", campaign}});
        EXPECT_EQ(Record().IsOrganic, 0);
        EXPECT_EQ(properties["campaign_name"], property);
    }
}

TEST_F(MarketingJourney, AttributionReconnectsAtEachReturnOnceLoaded) {
    // The result is dropped on purpose: it takes away the connect of the start-up, so the two
    // expected below belong to the two returns.
    Sent("attribution");
    for (const bool isPaused : {true, false, true, false}) {
        player->game.SetPaused(isPaused);
        player->Wait(1);
    }
    EXPECT_THAT(Sent("attribution"), ElementsAre("connect", "connect"));

    Launch();
    // A tenth of a second keeps the game in the middle of loading, which the assertion confirms. A
    // return at that point must not add a connect to the one the start-up makes.
    player->Wait(0.1);
    ASSERT_FALSE(GameManager::Instance->isAllLoaded);
    player->game.SetPaused(true);
    player->game.SetPaused(false);
    WaitUntilLoaded();
    EXPECT_THAT(Sent("attribution"), ElementsAre("connect")) << "the start-up's own";
}

TEST_F(MarketingJourney, EventsAndCrashReportsWaitForTheNetwork) {
    player->Wait(3);
    localcloud::LocalCloud& cloud = Outside().network.cloud;
    // Once the events of the start have arrived, the highest id marks where those of this test
    // begin.
    const int64_t last = cloud.EventsAfter(0).back().id;
    std::vector<std::string> signatures;
    // Watches the requests without disturbing them, since a default fault lets them through. Nine
    // characters are kept because "Firebase " with its space is nine long, so the token itself
    // stays out of the list.
    Outside().network.interfere = [&](const HttpRequest& request) {
        const auto signature = request.headers.find("Authorization");
        if (request.url.ends_with("/v1/events"))
            signatures.push_back(signature == request.headers.end() ? "none" : signature->second.substr(0, 9));
        return Network::Fault();
    };
    player->SetNetwork(false);
    FirebaseAnalyticsPlugin::Instance->LogEventSignInCompleted("google.com", true);
    Log::Report("Something broke");
    player->Wait(5);
    player->SetNetwork(true);
    player->Wait(30);
    std::vector<std::string> arrived;
    for (const auto& event : cloud.EventsAfter(last))
        if (event.kind != "user") arrived.push_back(fmt::format("{0} {1} {2}", event.kind, event.name, event.params));
    EXPECT_THAT(arrived, ElementsAre(R"(analytics signin_completed {"auth_method":"google.com","success":1})",
                                     testing::StartsWith("crash Something broke")));
    EXPECT_THAT(signatures, testing::Each("Firebase ")) << "a signed-in game sends its events as the player's";
    // Each is satisfied by an empty list, so without this line the check above would pass if no
    // events had been sent.
    EXPECT_FALSE(signatures.empty());
}

}  // namespace
}  // namespace lumarix
