#include "core/flow/GameManager.h"
#include "engine/Json.h"
#include "journeys/CloudJourney.h"
#include "localcloud/Database.h"
#include "services/cloud/FirebasePlugin.h"

namespace lumarix {
namespace {

constexpr int kConnectBonus = 10;

/// Several devices, in turn, on one cloud.
class Accounts : public CloudJourney {
protected:
    Accounts() { options.cloudFolder = folder.filePath("cloud").toStdString(); }

    static PlayerSavesData Progress(int levelsWon, int coins) {
        PlayerSavesData record = RecordAfter(levelsWon);
        record.Coins = coins;
        return record;
    }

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
        FAIL() << "stuck on " << Join(player->OpenViews(), " ");
    }

    void SignIn(const std::string& provider, int account = 0) {
        ChooseAccount(provider, account);
        WaitFor("SuccessView");
        ReturnToMainScreen();
    }

    void Manage(const std::string& button) {
        TapAll({"MainView.OnProfileButtonClicked", "ProfileView.OnSettingsButtonClicked",
                "SettingsView.OnProfileControlButtonClicked", "DisconnectView." + button,
                "WarningView.OnDoButtonClicked"});
    }

    void Synchronise() {
        GameManager::Instance->TryToUpdateUserSaves({}, false);
        player->Wait(6);
    }

    localcloud::Database Cloud() const { return localcloud::Database(options.cloudFolder / "cloud.sqlite"); }
    Json CloudSave() const {
        const auto saves = Cloud().Run("SELECT bytes FROM saves");
        return saves.empty() ? Json() : Json::parse(saves[0][0]);
    }
    void ChangeCloudSave(const Json& changes) const {
        Json save = CloudSave();
        save.update(changes);
        Cloud().Run("UPDATE saves SET bytes = ?", {save.dump()});
    }

    /// Leaves an account in the cloud with five levels won.
    void PlayOnFirstDevice(int coins) {
        StartOnMap(Progress(5, coins));
        SignIn("Google");
        Synchronise();
    }
};

TEST_F(Accounts, ProgressFollowsTheAccountButDeveloperSwitchesDoNot) {
    PlayOnFirstDevice(500);
    EXPECT_EQ(CloudSave()["Coins"], 500 + kConnectBonus);
    ChangeCloudSave(
        {{"TestModeDebug", Settings::Number("testMode.onMarker")}, {"SavesVersion", kCurrentSavesVersion - 1}});

    UseDevice("second");
    StartOnMap(Progress(4, 1));
    SignIn("Google");
    EXPECT_EQ(Record().Coins, 500 + kConnectBonus) << "and no second bonus";
    EXPECT_EQ(GameManager::Instance->CurrentLevelIndex, 5);
    EXPECT_EQ(Record().TestModeDebug, 0);
}

TEST_F(Accounts, EachSynchronisationKeepsTheBetterCopy) {
    PlayOnFirstDevice(500);
    const Json moreCards = Json::parse(RecordAfter(9).ToJson())["Cards"];
    const std::pair<Json, bool> cases[] = {{{{"Timestamp", 1}}, false},
                                           {{{"Timestamp", INT64_MAX}}, true},
                                           {{{"Timestamp", 1}, {"Cards", moreCards}}, true},
                                           {{{"Cards", "rubbish"}}, false}};
    int cloudCoins = 0;
    for (const auto& [changes, isAdopted] : cases) {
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
    EXPECT_EQ(Record().Coins, 1 + kConnectBonus);
    EXPECT_EQ(CloudSave(), later);
}

TEST_F(Accounts, NoFailedRequestOfASignInDestroysACopyOrTrapsThePlayer) {
    PlayOnFirstDevice(500);
    for (const bool staysDown : {false, true}) {
        for (int failing = 0, sent = 1; failing < sent; ++failing) {
            SCOPED_TRACE(fmt::format("request {0}, stays down: {1}", failing, staysDown));
            UseDevice(fmt::format("device {0} {1}", failing, staysDown));
            StartOnMap(Progress(4, 1));
            ChooseAccount("Google");
            sent = 0;
            Net().interfere = [&](const HttpRequest& request) {
                if (Contains(request.url, "/v1/events") || Contains(request.url, "/v1/push")) return Network::Fault();
                const int number = sent++;
                return Network::Fault{.isUnreachable = staysDown && number >= failing, .isCutShort = number == failing};
            };
            ReturnToMainScreen();
            Mend();
            EXPECT_THAT(Record().Coins, testing::AnyOf(1, 1 + kConnectBonus, 500 + kConnectBonus));
            Synchronise();
            EXPECT_EQ(CloudSave()["Coins"], 500 + kConnectBonus);
        }
    }
}

TEST_F(Accounts, EachProviderPaysItsBonusOnceAndBelongsToOneAccount) {
    StartOnMap(Progress(4, 0));
    SignIn("Facebook", 1);
    UseDevice("second");
    StartOnMap(Progress(4, 0));
    SignIn("Google");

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
    EXPECT_EQ(Record().Coins, 2 * kConnectBonus);
}

TEST_F(Accounts, SigningOutClearsTheDeviceAndKeepsTheCloudsCopy) {
    PlayOnFirstDevice(500);
    Manage("OnLogoutButtonClicked");
    WaitFor("SuccessView");
    EXPECT_TRUE(Record().Cards.empty());
    EXPECT_TRUE(FirebasePlugin::Instance->GetFirebaseAuth().CurrentUser()->IsAnonymous());
    EXPECT_EQ(CloudSave()["Coins"], 500 + kConnectBonus);
}

TEST_F(Accounts, OnlyItsOwnerDeletesAnAccount) {
    StartOnMap(Progress(4, 0));
    SignIn("Google", 1);
    Cloud().Run("DELETE FROM saves");
    UseDevice("owner's");
    PlayOnFirstDevice(500);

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
