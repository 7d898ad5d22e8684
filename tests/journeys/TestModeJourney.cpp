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
    void TapVersionOn(std::string_view advertisingId) {
        Configure(Json{{"device", {{"advertisingId", advertisingId}}}, {"testMode", {{"devices", {"listed"}}}}}.dump());
        StartOnMap(RecordAfter(5));
        player->TapWhenReady("MainView.OnProfileButtonClicked");
        player->TapWhenReady("ProfileView.OnSettingsButtonClicked");
        player->TapWhenReady("SettingsView.OnVersionButtonClick");
        player->Wait(1);
    }

    void Press(const std::string& handler) { player->TapWhenReady("TestModeView." + handler); }

    void TypeInto(const char* field, std::string_view text) {
        player->TapAt(Views().testModeView->Find<Node>(field).WorldCentre());
        player->Type(text);
    }

    void WaitForVerdict() {
        const Button& close = Views().testModeView->closeLogButton;
        ASSERT_FALSE(close.interactable);
        ASSERT_TRUE(player->WaitUntil([&] { return close.interactable; }, 3600));
    }

    void Plant(const std::string& levelText) const {
        std::filesystem::create_directories(options.dataFolder / "Extra/1");
        ASSERT_TRUE(WriteFile(options.dataFolder / "Extra/1/Task_1_DE.data", levelText));
    }
};

TEST_F(TestMode, OnAnUnlistedDeviceNothingOpensAndNoHandlerActs) {
    TapVersionOn("somebody else's");
    EXPECT_FALSE(player->Sees("TestModeView"));

    Views().testModeView->ShowView();
    player->Wait(1);
    const PlayerSavesData before = Record();
    const std::vector<std::string> views = player->OpenViews();
    const std::vector<std::string> controls = player->Controls();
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
    EXPECT_FALSE(player->Reads(FirebaseAuthenticationPlugin::Instance->AuthToken.substr(0, 12)));
    Press("OnClickTestModeButton");
    Press("OnClickShowFPSButton");
    player->Wait(2);
    EXPECT_TRUE(player->Reads("16.7 ms (60 fps)"));

    Start();
    EXPECT_TRUE(GameManager::Instance->isTestMode);
    EXPECT_TRUE(player->Reads("fps"));
}

TEST_F(TestMode, ThePreProductionSwitchReachesTheOtherEnvironment) {
    TapVersionOn("listed");
    const Json scheme{{"levelsSchemeVersion", "rehearsal"}, {"taskNameArray", {"Task_3_EN", "Task_1_EN"}}};
    ASSERT_TRUE(WriteFile(options.CloudFolder() / "remote-config.preprod.json",
                          Json{{"Orvell_LevelsScheme_EN_US_v2", scheme}}.dump()));
    for (const bool isPreprod : {true, false}) {
        Press("OnClickTestSchemeButton");
        player->Wait(5);
        EXPECT_EQ(player->Reads("CurrentEnv: lumarix-preprod"), isPreprod);
        EXPECT_EQ(player->Reads("CurrentSchemeVersion: rehearsal"), isPreprod);
    }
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

    TypeInto("encryptedInputField", SPlayerPrefs::Encrypt("Γειά σου"));
    Press("OnClickDecryptButton");
    EXPECT_EQ(Views().testModeView->Find<TextField>("encryptedInputField").Text(), "Γειά σου");

    TypeInto("levelNumberInputField", "20");
    Press("OnClickStartLevelButton");
    Answer(kRoundsPerLevel);
    WaitFor("ResultType1View");
    EXPECT_EQ(GameManager::Instance->CurrentLevelIndex, 5) << "a test run makes no progress";
}

TEST_F(TestMode, LoadingAllOfTheShippedContentSucceeds) {
    TapVersionOn("listed");
    Press("OnClickLoadAllButton");
    WaitForVerdict();
    EXPECT_THAT(player->Errors(), testing::IsEmpty());
    EXPECT_TRUE(player->Reads("Success 😊"));
}

TEST_F(TestMode, OneFaultyLevelEndsInTheProblemVerdictAndIsNamed) {
    Json repeated = Json::parse(Resources::Text("Tasks/1/Task_1_DE").value());
    repeated["questionItemArray"][0]["title"] = repeated["questionItemArray"][1]["title"] = "<b>Twice</b>";
    const auto losePictures = [](const HttpRequest& request) {
        return Network::Fault{.status = Contains(request.url, "%2F2%2F") && Contains(request.url, ".jpg") ? 404 : 0};
    };
    const std::pair<Action, const char*> faults[] = {
        {[&] { Plant(repeated.dump()); }, "Duplicate! <b>Twice</b> in Task: Task_1_DE"},
        {[&] { Plant("{ broken"); }, "Task_1_DE downloaded False"},
        {[&] { player->game.adapters->network.interfere = losePictures; }, "Task_2_PB downloaded False"},
    };

    TapVersionOn("listed");
    for (const auto& [cause, line] : faults) {
        Press("OnClickLoadFirstButton");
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
    for (int line = 0; line < 5000; ++line) Log::Warning("<color=#FF0000>line {0}", line);
    EXPECT_TRUE(player->Reads("<color=#FF0000>line 4999"));
    EXPECT_FALSE(player->Reads("line 4900"));
    WaitForVerdict();
    EXPECT_TRUE(player->Reads("Success 😊"));
}

}  // namespace
}  // namespace lumarix
