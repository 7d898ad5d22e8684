/*
 * Drives the problem report popup from inside a level, once with a network that answers and once
 * offline. Report walks through the popup as a player would, and each test then looks at what left
 * the game: form bodies caught by the network hook, logged errors or outbox entries. The hook or
 * the offline state has to be set before Report, because the sending happens within it.
 */
#include "app/Adapters.h"
#include "journeys/Journey.h"
#include "platform/Url.h"
#include "play/reports/IssuesView.h"
#include "services/connectivity/InternetConnectionManager.h"

namespace lumarix {
namespace {

using testing::Contains;
using testing::HasSubstr;

constexpr std::string_view kSend = "IssuesView.OnClickSendReportButton";

class ProblemReports : public Journey {
protected:
    void SetUp() override {
        Give(RecordAfter(7));
        Start();
    }

    void Report(std::string_view description) {
        player->TapWhenReady("Type1LevelLogicView.OnIssueButtonPressed");
        player->TapWhenReady("IssuesView.SelectReason:2");
        // Must come before Type: it shows that the send button refuses a tap while the description
        // is empty.
        EXPECT_FALSE(player->CanTap(kSend)) << "nothing is described yet";
        player->TapAt(Views().issuesView->Find<Node>("reportDescription").WorldCentre());
        player->Type(description);
        player->Tap(kSend);
        player->TapWhenReady("IssuesSuccessView.OnClickContinueButton");
    }
};

TEST_F(ProblemReports, EachReportIsPostedAfreshAndAFailedOneIsOnlyLogged) {
    std::vector<std::string> posted;
    player->game.adapters->network.interfere = [&posted](const HttpRequest& request) {
        // A default Fault lets other requests pass, so only the report forms are counted.
        if (!request.body.starts_with("Summary=")) return Network::Fault{};
        posted.push_back(DecodeForm(request.body).at("Summary"));
        // The size is read after push_back, so 1 means the first report, which gets the server
        // error; the second gets 0.
        return Network::Fault{.status = posted.size() == 1 ? kHttpServerError : 0};
    };
    Report("First & worst");
    Report("Second");
    // The hook refers to the local vector, so it is cleared before the vector goes out of scope.
    player->game.adapters->network.interfere = {};

    // The ampersand of the first text has to survive the form encoding instead of splitting the
    // field.
    EXPECT_THAT(posted, testing::ElementsAre(HasSubstr("###First & worst$$$levelNumber###8$$$"),
                                             HasSubstr("###Second$$$levelNumber###8$$$")));
    EXPECT_THAT(player->Errors(), Contains(HasSubstr("UserReport failed to send (500)")).Times(1));
}

TEST_F(ProblemReports, OfflineItBecomesAnAnalyticsEvent) {
    player->SetNetwork(false);
    InternetConnectionManager::Instance->IsOnline = false;
    Report("Typo");
    const std::vector<OutboxEntry> outbox = player->TakeOutbox();
    EXPECT_THAT(outbox, Contains(testing::Field(&OutboxEntry::name, "problem_in_task")).Times(1));
    EXPECT_THAT(outbox, Contains(testing::Field(&OutboxEntry::kind, "report")).Times(0));
}

}  // namespace
}  // namespace lumarix
