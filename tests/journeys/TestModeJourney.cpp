/*
 * Exercises the test mode panel through its own buttons and fields: who may open it, what its
 * switches change and how its loading runs end. The fixture configures one listed device and a
 * marker value, then starts the game with an advertising id that is or is not on that list. A
 * loading run is started with Press and awaited with WaitForVerdict. Some tests hook the network
 * or plant files in the cache to decide what such a run meets.
 */
#include "app/Adapters.h"
#include "core/flow/GameManager.h"
#include "core/model/SPlayerPrefs.h"
#include "devtools/TestModeView.h"
#include "engine/Files.h"
#include "engine/Json.h"
#include "engine/Resources.h"
#include "engine/Strings.h"
#include "journeys/Journey.h"
#include "services/accounts/FirebaseAuthenticationPlugin.h"

namespace lumarix {
namespace {

class TestMode : public Journey {
protected:
    // Configured as onMarker. A switch counts as on when its saved value equals this number;
    // another value that is not zero, such as 1, leaves it off.
    static constexpr int kMarker = 4242;

    void TapVersionOn(std::string_view advertisingId, const PlayerSavesData& record = RecordAfter(5)) {
        StartOn(advertisingId, record);
        TapAll({"MainView.OnProfileButtonClicked", "ProfileView.OnSettingsButtonClicked",
                "SettingsView.OnVersionButtonClick"});
        player->Wait(1);
    }

    void StartOn(std::string_view advertisingId, const PlayerSavesData& record = RecordAfter(5)) {
        Configure(Json{{"device", {{"advertisingId", advertisingId}}},
                       {"testMode", {{"devices", {"listed"}}, {"onMarker", kMarker}}}}
                      .dump());
        StartOnMap(record);
    }

    void TapAll(std::initializer_list<std::string> controls) {
        for (const std::string& control : controls) player->TapWhenReady(control);
    }

    void Press(const std::string& handler) { player->TapWhenReady("TestModeView." + handler); }

    void TypeInto(const char* field, std::string_view text) {
        // The tap comes first so that the typed text goes into this field.
        player->TapAt(Views().testModeView->Find<Node>(field).WorldCentre());
        player->Type(text);
    }

    // To be called while a run is going. The button that closes the log is disabled during a run,
    // so the first assertion catches a run that did not start or is already over, and the button's
    // return marks the end. A failed ASSERT leaves only this helper, not the test that called it.
    void WaitForVerdict() {
        const Button& close = Views().testModeView->closeLogButton;
        ASSERT_FALSE(close.interactable);
        ASSERT_TRUE(player->WaitUntil([&] { return close.interactable; }, 3600));
    }

    /// Puts a German level into the cache, where the run that has just emptied it will find it.
    void Plant(int taskId, const std::string& levelText) const {
        // Folder and file name both carry the id, for example Extra/1/Task_1_DE.data for task 1.
        const std::filesystem::path folder = options.dataFolder / "Extra" / std::to_string(taskId);
        std::filesystem::create_directories(folder);
        ASSERT_TRUE(WriteFile(folder / fmt::format("Task_{0}_DE.data", taskId), levelText));
    }
};

TEST_F(TestMode, OnAnUnlistedDeviceNothingOpensAndNoHandlerActs) {
    TapVersionOn("somebody else's");
    EXPECT_FALSE(player->Sees("TestModeView"));

    // The view is forced open without the version button, so that the handlers themselves have to
    // turn the unlisted device away.
    Views().testModeView->ShowView();
    player->Wait(1);
    const PlayerSavesData before = Record();
    const std::vector<std::string> views = player->OpenViews();
    const std::vector<std::string> controls = player->Controls();
    // Makes sure that there is something to tap, or the loop below could pass without trying a
    // handler.
    ASSERT_GT(controls.size(), 10U);
    for (const std::string& control : controls)
        if (Contains(control, "OnClick")) player->Tap(control);
    player->Wait(1);
    EXPECT_EQ(Record(), before);
    EXPECT_EQ(player->OpenViews(), views);
    EXPECT_EQ(player->Controls(), controls);
}

TEST_F(TestMode, SwitchesApplyAtOnceAndAtTheNextStart) {
    TapVersionOn("listed");
    EXPECT_TRUE(GameManager::Instance->isAnalyticsOff) << "a test device mutes itself";
    // Looking for the first 12 characters alone would also find a token that is cut short after
    // them.
    EXPECT_FALSE(player->Reads(FirebaseAuthenticationPlugin::Instance->AuthToken.substr(0, 12)));
    Press("OnClickTestModeButton");
    Press("OnClickShowFPSButton");
    player->Wait(2);
    EXPECT_TRUE(player->Reads("16.7 ms (60 fps)"));

    // The relaunch has no new record, so both switches can only come from what was saved.
    Start();
    EXPECT_TRUE(GameManager::Instance->isTestMode);
    EXPECT_TRUE(player->Reads("fps"));
}

TEST_F(TestMode, ASwitchIsOnOnlyAtTheMarker) {
    PlayerSavesData record = RecordAfter(5);
    record.TestModeDebug = 1;
    TapVersionOn("listed", record);
    const Label& state = Views().testModeView->Find<Label>("testModeButtonText");
    // Each row describes the state before its press, and the press leads to the next row: a saved
    // 1 reads as OFF and goes to 0, and 0 goes to the marker, which reads as ON. The press after
    // the last row is not checked.
    const std::tuple<int, const char*, bool> presses[] = {{1, "OFF", false}, {0, "OFF", false}, {kMarker, "ON", true}};
    for (const auto& [saved, text, isTestMode] : presses) {
        EXPECT_EQ(Record().TestModeDebug, saved);
        EXPECT_EQ(state.Text(), text) << saved;
        EXPECT_EQ(GameManager::Instance->isTestMode, isTestMode) << saved;
        Press("OnClickTestModeButton");
    }
}

TEST_F(TestMode, ThePreProductionSwitchReachesTheOtherEnvironment) {
    TapVersionOn("listed");
    const Json scheme{{"levelsSchemeVersion", "rehearsal"}, {"taskNameArray", {"Task_3_EN", "Task_1_EN"}}};
    // The file has to be in place before the first press, which makes the game turn to the other
    // environment.
    ASSERT_TRUE(WriteFile(options.CloudFolder() / "remote-config.preprod.json",
                          Json{{"Orvell_LevelsScheme_EN_US_v2", scheme}}.dump()));
    // The first pass switches over and the second switches back, so the same two lines must appear
    // and then go.
    for (const bool isPreprod : {true, false}) {
        Press("OnClickTestSchemeButton");
        player->Wait(5);
        EXPECT_EQ(player->Reads("CurrentEnv: lumarix-preprod"), isPreprod);
        EXPECT_EQ(player->Reads("CurrentSchemeVersion: rehearsal"), isPreprod);
    }
}

TEST_F(TestMode, SignedInWithAnAccountThePreProductionSwitchOnlyWarns) {
    StartOn("listed");
    TapAll({"MainView.OnProfileButtonClicked", "ProfileView.OnConnectButtonClicked",
            "ConnectView.OnLoginWithGoogleButtonClicked", "AccountPicker.Choose:0", "SuccessView.OnOkButtonClicked",
            "ConnectBonusView.OnTakeButtonClicked", "ProfileView.OnSettingsButtonClicked",
            "SettingsView.OnVersionButtonClick"});
    Press("OnClickTestSchemeButton");
    player->Wait(5);
    EXPECT_TRUE(player->Sees("WarningView"));
    EXPECT_EQ(Record().TestSchemeDebug, 0);
    EXPECT_FALSE(GameManager::Instance->usePreprod);
    // The line break matters: the name of the other environment begins with the same word, and
    // without the break this check would pass for both.
    EXPECT_TRUE(player->Reads("CurrentEnv: lumarix\n"));
}

TEST_F(TestMode, TheActionsAndFieldsWork) {
    TapVersionOn("listed");
    const int coins = Record().Coins;
    Press("OnClickAdd50Coins");
    EXPECT_EQ(Record().Coins, coins + 50);

    Press("OnClickOpenVibroTestPopup");
    player->Tap("HapticTester.PlayHeavyHaptic");
    EXPECT_THAT(Sent("haptic"), testing::Contains("Heavy"));
    Press("OnClickCloseVibroTestPopup");

    // Text outside ASCII shows that encrypting, typing and decrypting keep multi-byte characters
    // whole. The result replaces the input in the same field.
    TypeInto("encryptedInputField", SPlayerPrefs::Encrypt("Γειά σου"));
    Press("OnClickDecryptButton");
    EXPECT_EQ(Views().testModeView->Find<TextField>("encryptedInputField").Text(), "Γειά σου");

    TypeInto("levelNumberInputField", "20");
    Press("OnClickStartLevelButton");
    Answer(kRoundsPerLevel);
    WaitFor("ResultType1View");
    // The record starts at index 5, and winning level 20 must not move it.
    EXPECT_EQ(GameManager::Instance->CurrentLevelIndex, 5) << "a test run makes no progress";
}

TEST_F(TestMode, LoadingAllOfTheShippedContentSucceeds) {
    TapVersionOn("listed");
    std::map<std::string, int> fetches;
    player->game.adapters->network.interfere = [&fetches](const HttpRequest& request) {
        // Only content downloads carry alt=media; other requests pass uncounted and without delay.
        if (!Contains(request.url, "alt=media")) return Network::Fault{};
        ++fetches[request.url];
        return Network::Fault{.delay = 0.25};  // so that the levels of one language overlap
    };
    Press("OnClickLoadAllButton");
    WaitForVerdict();
    EXPECT_THAT(player->Errors(), testing::IsEmpty());
    EXPECT_TRUE(player->Reads("Success 😊"));
    // The calendar events share their levels, so one file is asked for many times at once.
    for (const auto& [url, count] : fetches) EXPECT_EQ(count, 1) << url;
    // An empty map would let the loop above pass with nothing compared, so the number of files is
    // checked too.
    EXPECT_GT(fetches.size(), 1000U);
}

TEST_F(TestMode, OneFaultyLevelEndsInTheProblemVerdictAndIsNamed) {
    const std::filesystem::path uniqueLevel =
        Resources::Folder().parent_path() / "content/Tasks/29001/Task_29001_DE.json";
    Json repeated = Json::parse(ReadFile(uniqueLevel).value());
    // Two items of one level get the same title, which the run has to report as a duplicate by
    // name.
    repeated["questionItemArray"][1]["title"] = "<b>Twice</b>";
    repeated["questionItemArray"][4]["title"] = "<b>Twice</b>";
    const auto losePictures = [](const HttpRequest& request) {
        // An escaped slash is %2F, so this matches pictures under a folder named 2 and answers
        // them with 404. Status 0 leaves the other requests alone.
        return Network::Fault{.status = Contains(request.url, "%2F2%2F") && Contains(request.url, ".jpg") ? 404 : 0};
    };
    // Each row holds the button that starts a run, the fault to bring in and the line expected in
    // the log. The picture fault stays hooked once it is set, so its row has to be the last.
    const std::tuple<const char*, Action, const char*> faults[] = {
        {"OnClickLoadUniqueButton", [&] { Plant(29001, repeated.dump()); },
         "Duplicate! <b>Twice</b> in Task: Task_29001_DE"},
        {"OnClickLoadFirstButton", [&] { Plant(1, "{ broken"); }, "Task_1_DE downloaded False"},
        {"OnClickLoadFirstButton", [&] { player->game.adapters->network.interfere = losePictures; },
         "Task_2_PB downloaded False"},
    };

    TapVersionOn("listed");
    for (const auto& [run, cause, line] : faults) {
        Press(run);
        // Must follow the press: the run begins by emptying the cache, and a level planted earlier
        // would be lost.
        cause();
        WaitForVerdict();
        EXPECT_TRUE(player->Reads(line)) << line;
        EXPECT_TRUE(player->Reads("Problems in tasks 😆"));
        Press("CloseConsoleBlock");
    }
}

TEST_F(TestMode, TheConsoleShowsOnlyTheLinesInViewAndWordsCannotSwayTheVerdict) {
    TapVersionOn("listed");
    Press("OnClickLoadFirstButton");
    EXPECT_THAT(player->Controls(), testing::Not(testing::Contains("TestModeView.OnClickLoadAllButton")))
        << "one run at a time";
    // The lines bring a colour tag of their own, which has to show as plain text and must not
    // count as a problem when the run is judged.
    for (int line = 0; line < 5000; ++line) Log::Warning("<color=#FF0000>line {0}", line);
    EXPECT_TRUE(player->Reads("<color=#FF0000>line 4999"));
    // This line is just 99 above the last one and is already out of view.
    EXPECT_FALSE(player->Reads("line 4900"));
    WaitForVerdict();
    EXPECT_TRUE(player->Reads("Success 😊"));
}

}  // namespace
}  // namespace lumarix
