/*
 * Plays whole account stories through the game's own screens against a local cloud: signing in,
 * linking, synchronising, signing out and deleting. A device is just a data folder, while the
 * cloud folder stays the same, so switching folders between launches lets several devices meet on
 * one account. Tests prepare a record, act by tapping, then compare the local record with the save
 * read straight from the cloud's database. What the synchronisation rule decided is picked up from
 * the log, and network faults are injected per request.
 */
#include "core/flow/GameManager.h"
#include "core/model/SaveSystem.h"
#include "engine/Json.h"
#include "journeys/CloudJourney.h"
#include "localcloud/Database.h"
#include "platform/Url.h"
#include "services/cloud/FirebasePlugin.h"
#include "services/messaging/FirebaseMessagingPlugin.h"

namespace lumarix {
namespace {

constexpr int kConnectBonus = 10;

// Compared with whole log lines, so a change of wording in the game must be made here too, or no
// decision is noticed.
constexpr const char* kAdopted = "Cloud saves is better. Updating local saves.";
constexpr const char* kUploaded = "Uploading to cloud.";
constexpr const char* kUnchanged = "Saves have the same timestamp. No action required.";

/// What a request carries that only the game and the cloud may know.
void CollectSecrets(const HttpRequest& request, std::set<std::string>& secrets) {
    const size_t query = request.url.find('?');
    const std::string rawQuery = query == std::string::npos ? "" : request.url.substr(query + 1);
    const Form fields = DecodeForm(rawQuery);
    for (const char* name : {"key", "signature"}) {
        if (!fields.contains(name)) continue;
        secrets.insert(fields.at(name));
        // The later search is for exact text, so a value with escaped characters is needed in both
        // spellings.
        secrets.insert(UrlEncode(fields.at(name)));  // as the address carries it
    }
    if (request.headers.contains("Authorization")) {
        const std::string& authorization = request.headers.at("Authorization");
        // Drops the scheme before the space. Without a space, find gives npos, and adding 1 wraps
        // to 0, which keeps the whole value.
        secrets.insert(authorization.substr(authorization.find(' ') + 1));
    }
    Form body = DecodeForm(request.body);
    // A body may be a form or JSON. With exceptions off, a form yields a discarded value here,
    // which is no object, so the loop below skips it.
    const Json json = Json::parse(request.body, nullptr, false);
    for (const char* name : {"idToken", "refreshToken", "token", "postBody"})
        if (json.is_object() && json.contains(name) && json[name].is_string()) body[name] = json[name];
    // The postBody field is a form within the body, so its tokens have to be unpacked as well. The
    // merge keeps fields that are already there.
    if (body.contains("postBody")) body.merge(DecodeForm(body.at("postBody")));
    for (const char* name : {"idToken", "refreshToken", "token", "refresh_token", "id_token", "access_token"})
        if (body.contains(name)) secrets.insert(body.at(name));
}

/// Several devices, in turn, on one cloud.
class Accounts : public CloudJourney {
protected:
    Accounts() {
        options.cloudFolder = folder.filePath("cloud").toStdString();
        // Other log lines leave the decision as it is, and a later verdict replaces an earlier
        // one.
        Log::Written.Subscribe(listener, [this](LogType, const std::string& line) {
            for (const char* verdict : {kAdopted, kUploaded, kUnchanged})
                if (line == verdict) decision = line;
        });
    }

    static PlayerSavesData Progress(int levelsWon, int coins) {
        PlayerSavesData record = RecordAfter(levelsWon);
        record.Coins = coins;
        return record;
    }

    // A name used before brings that device back with the record it had, as its folder is still
    // there.
    void UseDevice(const std::string& name) {
        Quit();
        options.dataFolder = folder.filePath(name.c_str()).toStdString();
    }

    void TapAll(std::initializer_list<std::string> controls) {
        for (const std::string& control : controls) player->TapWhenReady(control);
    }

    void ChooseAccount(const std::string& provider, int account = 0) {
        TapAll({"MainView.OnProfileButtonClicked", "ProfileView.OnConnectButtonClicked",
                "ConnectView.OnLoginWith" + provider + "ButtonClicked",
                fmt::format("AccountPicker.Choose:{0}", account)});
    }

    /// Closes whatever popups are open, takes the bonus if it is offered, and expects the main screen to take taps.
    void ReturnToMainScreen() {
        // One popup may uncover another, so each pass goes through the whole list, waits, and only
        // then looks for the main screen.
        const auto isBack = [this] {
            for (const char* control : {"SuccessView.OnOkButtonClicked", "ErrorView.OnTryAgainButtonClicked",
                                        "ConnectBonusView.OnTakeButtonClicked", "MessageView.OnClickCloseButton",
                                        "ProfileView.OnCloseButtonClicked", "SettingsView.OnCloseButtonClicked"})
                if (player->CanTap(control)) player->Tap(control);
            player->Wait(2);
            return player->CanTap("MainView.OnProfileButtonClicked");
        };
        for (int attempt = 0; attempt < 10; ++attempt)
            if (isBack()) return;
        // FAIL leaves only this function, so the calling test runs on after it.
        FAIL() << "stuck on " << Join(player->OpenViews(), " ");
    }

    void SignIn(const std::string& provider, int account = 0) {
        ChooseAccount(provider, account);
        WaitFor("SuccessView");
        ReturnToMainScreen();
    }

    // Returns right after the confirming tap. The caller has to wait for the success or error view
    // itself.
    void Manage(const std::string& button) {
        TapAll({"MainView.OnProfileButtonClicked", "ProfileView.OnSettingsButtonClicked",
                "SettingsView.OnProfileControlButtonClicked", "DisconnectView." + button,
                "WarningView.OnDoButtonClicked"});
    }

    /// Tells what the rule decided, if it was asked.
    std::string Synchronise() {
        // Cleared first, so an empty answer means that no verdict came during the wait, not that
        // an old one still holds.
        decision.clear();
        GameManager::Instance->TryToUpdateUserSaves({}, false);
        player->Wait(6);
        return decision;
    }

    /// What the rule decided last, also at a start.
    std::string decision;
    // Declared after the decision and therefore destroyed before it, as the subscribed callback
    // writes to that string.
    const Owner listener;

    localcloud::Database Cloud() const { return localcloud::Database(options.cloudFolder / "cloud.sqlite"); }
    Json CloudSave() const {
        // Reads the first row only, so a test with two accounts must see to it that a single save
        // is left.
        const auto saves = Cloud().Run("SELECT bytes FROM saves");
        return saves.empty() ? Json() : Json::parse(saves[0][0]);
    }
    void ChangeCloudSave(const Json& changes) const {
        Json save = CloudSave();
        // Replaces whole top-level fields: new Cards take the place of all the old ones. The
        // Timestamp stays unless the changes name it.
        save.update(changes);
        Cloud().Run("UPDATE saves SET bytes = ?", {save.dump()});
    }

    /// Leaves an account in the cloud with five levels won.
    void PlayOnFirstDevice(int coins) {
        StartOnMap(Progress(5, coins));
        SignIn("Google");
        // The tests build on this state: with 500 coins, the cloud ends up holding 510, the bonus
        // included.
        Synchronise();
    }
};

TEST_F(Accounts, ProgressFollowsTheAccountButDeveloperSwitchesDoNot) {
    PlayOnFirstDevice(500);
    EXPECT_EQ(CloudSave()["Coins"], 500 + kConnectBonus);
    // Marks the cloud's copy as one with the test mode on and from the version before, so that the
    // sign-in below has to read an older save.
    ChangeCloudSave(
        {{"TestModeDebug", Settings::Number("testMode.onMarker")}, {"SavesVersion", kCurrentSavesVersion - 1}});

    UseDevice("second");
    StartOnMap(Progress(4, 1));
    SignIn("Google");
    // The device's own 1 coin is gone. A second bonus would make 520.
    EXPECT_EQ(Record().Coins, 500 + kConnectBonus) << "and no second bonus";
    EXPECT_EQ(GameManager::Instance->CurrentLevelIndex, 5);
    EXPECT_EQ(Record().TestModeDebug, 0);
}

TEST_F(Accounts, TwoDevicesTakeTurnsThroughEveryRowOfTheRule) {
    // Remembered because UseDevice overwrites the folder, and the story comes back to this device
    // later.
    const std::string first = options.dataFolder.filename();
    PlayOnFirstDevice(500);
    const size_t firstCards = Record().Cards.size();

    // A sign-in takes the account's copy even from a device that got further.
    UseDevice("second");
    // Seven levels against five in the cloud: a plain comparison of progress would keep this
    // record.
    StartOnMap(Progress(7, 1));
    SignIn("Google");
    EXPECT_EQ(decision, kAdopted);
    EXPECT_EQ(Record().Coins, 500 + kConnectBonus);
    EXPECT_EQ(Record().Cards.size(), firstCards);

    // 510 and 5 make the 515 that is expected from here on.
    SavesController::AddCoins(5);
    player->Wait(1);
    EXPECT_EQ(Synchronise(), kUploaded);
    EXPECT_EQ(CloudSave()["Coins"], 515);
    const Json uploaded = CloudSave();
    EXPECT_EQ(Synchronise(), kUnchanged);
    // A verdict of no action must also leave the stored save untouched, down to its last field.
    EXPECT_EQ(CloudSave(), uploaded);

    // Back on the first device, the later copy arrives at the start, however slowly the network answers.
    UseDevice(first);
    // Otherwise the verdict from the other device would still stand here and could be taken for
    // that of the start.
    decision.clear();
    Launch();
    Net().interfere = [](const HttpRequest&) { return Network::Fault{.delay = 1}; };
    EXPECT_TRUE(player->WaitUntil([this] { return decision == kAdopted; }));
    Mend();
    WaitUntilLoaded();
    EXPECT_EQ(Record().Coins, 515);
    // Gives this device the cards of nine levels, adding only those it lacks, so its upload is
    // ahead in cards as well.
    for (const auto& [name, card] : RecordAfter(9).Cards)
        if (!Record().Cards.Find(name)) SavesController::AddNewCardModel(name);
    EXPECT_EQ(Synchronise(), kUploaded);

    // The second device starts offline and spends; the copy with more levels still wins.
    UseDevice("second");
    Launch();
    player->SetNetwork(false);
    WaitUntilLoaded();
    SavesController::RemoveCoins(15, RewardType::none);
    player->SetNetwork(true);
    EXPECT_EQ(Synchronise(), kAdopted);
    // The 15 coins spent offline come back: the local 500 gives way to the cloud's copy.
    EXPECT_EQ(Record().Coins, 515);
    EXPECT_EQ(Record().Cards.size(), RecordAfter(9).Cards.size());
    ReturnToMainScreen();
}

TEST_F(Accounts, EachSynchronisationKeepsTheBetterCopy) {
    PlayOnFirstDevice(500);
    const Json moreCards = Json::parse(RecordAfter(9).ToJson())["Cards"];
    // Each row changes the cloud's copy and tells whether it should win. An old timestamp loses
    // unless the copy has more cards, and a save with unreadable cards loses too.
    const std::pair<Json, bool> cases[] = {{{{"Timestamp", 1}}, false},
                                           {{{"Timestamp", INT64_MAX}}, true},
                                           {{{"Timestamp", 1}, {"Cards", moreCards}}, true},
                                           {{{"Cards", "rubbish"}}, false}};
    int cloudCoins = 0;
    for (const auto& [changes, isAdopted] : cases) {
        // Worked out before synchronising. The cloud's coins rise by one for each row it should
        // win, so the kept coins run 510, 1, 2, 2.
        const int kept = isAdopted ? ++cloudCoins : Record().Coins;
        ChangeCloudSave({{"Coins", cloudCoins}});
        ChangeCloudSave(changes);
        Synchronise();
        EXPECT_EQ(Record().Coins, kept) << changes;
        EXPECT_EQ(CloudSave()["Coins"], kept) << changes;
    }
}

TEST_F(Accounts, ASaveFromALaterVersionIsLeftAlone) {
    PlayOnFirstDevice(500);
    ChangeCloudSave({{"SavesVersion", kCurrentSavesVersion + 1}});
    const Json later = CloudSave();

    UseDevice("second");
    StartOnMap(Progress(4, 1));
    SignIn("Google");
    Synchronise();
    // The device keeps its own 1 coin and gets the bonus of 10, as it can't take over the
    // account's save.
    EXPECT_EQ(Record().Coins, 1 + kConnectBonus);
    // Even the explicit synchronisation must not write an older format over the later one.
    EXPECT_EQ(CloudSave(), later);
}

TEST_F(Accounts, NoFailedRequestOfASignInDestroysACopyOrTrapsThePlayer) {
    PlayOnFirstDevice(500);
    int most = 1;  // until every request that a sign-in without faults would send has failed once
    for (const bool staysDown : {false, true}) {
        // Each round fails a different request. The bound grows with the largest number sent so
        // far: if a round sends four, the loop goes on until number 3 has failed.
        for (int failing = 0, sent = 0; failing < most; ++failing) {
            SCOPED_TRACE(fmt::format("request {0}, stays down: {1}", failing, staysDown));
            // Each round needs a device that has never signed in, so the name carries both loop
            // variables.
            UseDevice(fmt::format("device {0} {1}", failing, staysDown));
            StartOnMap(Progress(4, 1));
            ChooseAccount("Google");
            sent = 0;
            // Set only after the account is chosen, so requests from the start of the game are not
            // numbered.
            Net().interfere = [&](const HttpRequest& request) {
                // These requests pass without being counted, otherwise they would shift the
                // numbers of those that matter.
                if (Contains(request.url, "/v1/events") || Contains(request.url, "/v1/push")) return Network::Fault();
                const int number = sent++;
                // One request is cut short. When the network stays down, that one and all later
                // ones are unreachable too.
                return Network::Fault{.isUnreachable = staysDown && number >= failing, .isCutShort = number == failing};
            };
            ReturnToMainScreen();
            Mend();
            most = std::max(most, sent);
            // Allowed are the untouched record, the same with its bonus, and the account's copy:
            // 1, 11 or 510. Anything else would be a mixture or a loss.
            EXPECT_THAT(Record().Coins, testing::AnyOf(1, 1 + kConnectBonus, 500 + kConnectBonus));
            Synchronise();
            // Whatever the fault left behind, one synchronisation on a mended network must find
            // the cloud's 510 still in place.
            EXPECT_EQ(CloudSave()["Coins"], 500 + kConnectBonus);
        }
    }
}

TEST_F(Accounts, NoFailedRequestOfASynchronisationDestroysACopyOrTrapsThePlayer) {
    PlayOnFirstDevice(500);
    for (const bool isCloudLater : {false, true}) {
        // Starts anew for each direction, since an upload and a download need not send the same
        // number of requests.
        int most = 1;  // until every request that a synchronisation without faults would send has failed once
        for (const bool staysDown : {false, true}) {
            for (int failing = 0, sent = 0; failing < most; ++failing) {
                SCOPED_TRACE(
                    fmt::format("request {0}, stays down: {1}, cloud later: {2}", failing, staysDown, isCloudLater));
                // Makes one side better by a coin. From 510 on both, a later cloud has 511 and a
                // timestamp one above the local one, while otherwise the device has 511.
                if (isCloudLater)
                    ChangeCloudSave(
                        {{"Coins", CloudSave()["Coins"].get<int>() + 1}, {"Timestamp", Record().Timestamp + 1}});
                else
                    SavesController::AddCoins(1);
                player->Wait(1);
                // Both values are taken before the fault, as the checks below accept only the old
                // or the better copy on either side.
                const int local = Record().Coins;
                const int cloud = CloudSave()["Coins"];
                const int better = isCloudLater ? cloud : local;

                sent = 0;
                Net().interfere = [&](const HttpRequest& request) {
                    if (Contains(request.url, "/v1/events") || Contains(request.url, "/v1/push"))
                        return Network::Fault();
                    const int number = sent++;
                    return Network::Fault{.isUnreachable = staysDown && number >= failing,
                                          .isCutShort = number == failing};
                };
                Synchronise();
                ReturnToMainScreen();
                Mend();
                most = std::max(most, sent);
                EXPECT_THAT(Record().Coins, testing::AnyOf(local, better));
                EXPECT_THAT(CloudSave()["Coins"], testing::AnyOf(cloud, better));

                // Without faults both sides must now agree on the better copy, which also gives
                // the next round an even start.
                Synchronise();
                EXPECT_EQ(Record().Coins, better);
                EXPECT_EQ(CloudSave()["Coins"], better);
                ReturnToMainScreen();
            }
        }
    }
}

TEST_F(Accounts, ALinkIsStoredWithItsBonusBeforeThePlayerTakesIt) {
    StartOnMap(Progress(4, 0));
    SignIn("Google");
    ChooseAccount("Facebook");
    WaitFor("SuccessView");
    // What a game that is killed now would find.
    const std::optional<PlayerSavesData> stored = SaveSystem::LoadPlayer();
    // Read from storage while the success popup is still open, so both flags must have been saved
    // before the bonus is taken.
    ASSERT_TRUE(stored);
    EXPECT_TRUE(stored->RegistrationIsFacebookConnected);
    EXPECT_TRUE(stored->RegistrationIsOnceFacebookConnected);
}

TEST_F(Accounts, NoSecretReachesTheLogACrashReportOrTheScreen) {
    std::set<std::string> secrets;
    std::set<std::string> shown;
    // Gathers what is on the screen at this moment only, so it has to be called again wherever new
    // texts may appear.
    const auto look = [&] {
        for (const VisibleText& text : player->Texts()) shown.insert(text.text);
    };
    Give(Progress(5, 500));
    Launch();
    // Set right after the launch, so that requests made while loading are searched for secrets
    // too.
    Net().interfere = [&](const HttpRequest& request) {
        CollectSecrets(request, secrets);
        // A broken download is reported, with the address it came from.
        return Contains(request.url, "/objects/") ? Network::Fault{.status = kHttpServerError} : Network::Fault();
    };
    player->SetRemote("Orvell_RemoteContentMap", R"({"credits": "Credits.txt"})");
    WaitUntilLoaded();
    player->TapWhenReady("Type1LevelLogicView.OnBackButtonClicked");
    WaitForClosed("GameView");
    ChooseAccount("Google");
    WaitFor("SuccessView");
    look();
    ReturnToMainScreen();
    SavesController::AddCoins(1);
    player->Wait(1);
    Synchronise();
    look();
    // Added by hand, so the check covers this token even if no request has carried it.
    secrets.insert(FirebaseMessagingPlugin::Instance->FCMToken.value());

    std::string outbox;
    for (const OutboxEntry& entry : player->TakeOutbox()) {
        outbox += entry.kind + " " + entry.name;
        // Parameter values have different types, so each is turned into text before the search.
        for (const auto& [name, value] : entry.params)
            outbox += " " + name + "=" + std::visit([](const auto& each) { return fmt::format("{0}", each); }, value);
        outbox += "\n";
    }
    // Proves that the broken download was reported. Without a report, finding no secret in the
    // outbox would mean nothing.
    EXPECT_THAT(outbox, testing::HasSubstr("Download failed"));
    Quit();
    const std::string log = LogText();
    EXPECT_THAT(log, testing::HasSubstr("UserSaves successfully uploaded"));
    for (const std::string& secret : secrets) {
        // Very short values could turn up in ordinary text by chance.
        if (secret.size() < 8) continue;
        EXPECT_FALSE(Contains(log, secret)) << secret;
        EXPECT_FALSE(Contains(outbox, secret)) << secret;
        for (const std::string& text : shown) EXPECT_FALSE(Contains(text, secret)) << secret;
    }
    // Guards against a collector that finds nothing, for which the loop above would pass without a
    // single check.
    EXPECT_GE(secrets.size(), 5u);
}

TEST_F(Accounts, TheAccountsCopyThatASignInCouldNotFetchIsStillTakenLater) {
    PlayOnFirstDevice(500);
    for (const bool isRelaunched : {false, true}) {
        SCOPED_TRACE(isRelaunched ? "relaunched" : "still running");
        UseDevice(isRelaunched ? "third" : "second");
        StartOnMap(Progress(7, 1));
        // The fault hits only addresses that contain this escaped path, so the sign-in itself
        // succeeds without the account's save.
        Break("Saves%2F", {.isUnreachable = true});
        SignIn("Google");
        Mend();
        // The missed copy must be fetched both by a new start and by a synchronisation in the same
        // run. In either case the device's seven levels must not replace it.
        if (isRelaunched) {
            Start();
            player->Wait(6);
        } else {
            Synchronise();
        }
        EXPECT_EQ(Record().Coins, 500 + kConnectBonus);
        EXPECT_EQ(CloudSave()["Coins"], 500 + kConnectBonus);
    }
}

TEST_F(Accounts, EachProviderPaysItsBonusOnceAndBelongsToOneAccount) {
    StartOnMap(Progress(4, 0));
    SignIn("Facebook", 1);
    UseDevice("second");
    StartOnMap(Progress(4, 0));
    SignIn("Google");

    // This Facebook account already belongs to the first device's account, so linking it to the
    // Google one must fail and leave no trace in the record.
    ChooseAccount("Facebook", 1);
    WaitFor("ErrorView");
    ReturnToMainScreen();
    EXPECT_FALSE(Record().RegistrationIsFacebookConnected);

    SignIn("Facebook");
    Manage("OnUnlinkWithFacebookButtonClicked");
    WaitFor("SuccessView");
    ReturnToMainScreen();
    EXPECT_EQ(Record().RegistrationFacebookEmail, "");
    SignIn("Facebook");
    // One bonus for Google and one for Facebook make 20. Linking Facebook again after the unlink
    // pays nothing, or it would be 30.
    EXPECT_EQ(Record().Coins, 2 * kConnectBonus);
}

TEST_F(Accounts, SigningOutClearsTheDeviceAndKeepsTheCloudsCopy) {
    PlayOnFirstDevice(500);
    Manage("OnLogoutButtonClicked");
    WaitFor("SuccessView");
    EXPECT_TRUE(Record().Cards.empty());
    // Signing out leaves an anonymous user in place, not an empty session.
    EXPECT_TRUE(FirebasePlugin::Instance->GetFirebaseAuth().CurrentUser()->IsAnonymous());
    EXPECT_EQ(CloudSave()["Coins"], 500 + kConnectBonus);
}

TEST_F(Accounts, OnlyItsOwnerDeletesAnAccount) {
    StartOnMap(Progress(4, 0));
    SignIn("Google", 1);
    // Removes the other account's save, so that the owner's is the only row and CloudSave can't
    // pick the wrong one.
    Cloud().Run("DELETE FROM saves");
    UseDevice("owner's");
    PlayOnFirstDevice(500);

    // The owner comes last, because that choice ends the account. The three before it must fail
    // and leave both the cloud's save and the local cards in place.
    for (const std::string choice : {"Cancel", "Choose:1", "Choose:2", "Choose:0"}) {
        const bool isOwner = choice == "Choose:0";
        Manage("OnDeleteAccountButtonClicked");
        TapAll({"AreYouSureView.OnDoButtonClicked", "AccountPicker." + choice});
        WaitFor(isOwner ? "SuccessView" : "ErrorView");
        ReturnToMainScreen();
        EXPECT_EQ(CloudSave().is_null(), isOwner) << choice;
        EXPECT_EQ(Record().Cards.empty(), isOwner) << choice;
    }
}

}  // namespace
}  // namespace lumarix
