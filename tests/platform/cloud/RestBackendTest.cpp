#include <QCoreApplication>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "driver/Player.h"
#include "engine/Files.h"
#include "engine/Json.h"
#include "engine/Strings.h"
#include "platform/cloud/Network.h"
#include "platform/cloud/RestBackend.h"
#include "platform/desktop/DesktopDevice.h"

namespace lumarix {
namespace {

namespace fs = std::filesystem;

Credential Person(const char* providerId, const std::string& name) {
    return {providerId, Json{{"sub", name}, {"email", name + "@mail.example"}, {"name", name}}.dump()};
}

/// The real client, over a real socket, against the cloud's own program.
class RestBackendTest : public testing::Test {
protected:
    RestBackendTest() { Restart(); }
    ~RestBackendTest() override {
        server.kill();
        server.waitForFinished();
    }

    fs::path StartServer() {
        server.start(QCoreApplication::applicationDirPath() + "/lumarix-cloud",
                     {"--data", folder.filePath("server"), "--content", folder.filePath("content"), "--port", "0"});
        server.waitForReadyRead();
        const std::string url = Split(Trim(server.readLine().toStdString()), ' ').back();
        const Json cloud = {{"authUrl", url}, {"tokenUrl", url}, {"storageUrl", url}, {"configUrl", url}};
        EXPECT_TRUE(WriteFile(root / "settings.json", Json{{"cloud", cloud}}.dump()));
        return root / "settings.json";
    }

    void Restart() {
        app = backend.CreateApp({"lumarix", "app", "key", "gs://lumarix-content", "gs://lumarix-saves", ""});
    }

    template <class T>
    T Await(const Future<T>& answer) {
        engine.Wait(1);
        return answer.Result();
    }

    const QTemporaryDir folder;
    const fs::path root = folder.path().toStdString();
    QProcess server;
    const Settings settings{StartServer()};
    Engine engine{kDefaultStart, 1};
    DesktopDevice device{{.culture = "en-US", .dataFolder = root}, false};
    Network network{root / "embedded", {}, false};
    RestBackend backend;
    CloudApp app;
};

TEST_F(RestBackendTest, AnAccountIsLinkedUnlinkedAndDeletedOnlyByItsOwner) {
    CloudAuth& auth = *app.auth;
    ASSERT_TRUE(Await(auth.SignInWithCredentialAsync(Person(FacebookProviderId, "other"))));
    ASSERT_TRUE(Await(auth.SignInWithCredentialAsync(Person(GoogleProviderId, "Zoë & co"))));
    EXPECT_EQ(auth.CurrentUser()->DisplayName, "Zoë & co");

    EXPECT_EQ(Await(auth.LinkWithCredentialAsync(Person(FacebookProviderId, "other"))).error,
              "FEDERATED_USER_ID_ALREADY_LINKED");
    EXPECT_TRUE(Await(auth.LinkWithCredentialAsync(Person(FacebookProviderId, "zoe"))));
    EXPECT_TRUE(Await(auth.UnlinkAsync(GoogleProviderId)));
    ASSERT_EQ(auth.CurrentUser()->ProviderData.size(), 1u);

    for (const auto& [name, isOwner] : {std::pair{"other", false}, {"nobody", false}, {"zoe", true}})
        EXPECT_EQ(bool(Await(auth.ReauthenticateAsync(Person(FacebookProviderId, name)))), isOwner) << name;
    EXPECT_TRUE(Await(auth.DeleteAsync()));
    EXPECT_FALSE(auth.CurrentUser());
}

TEST_F(RestBackendTest, OnlyTheServicesOwnWordEndsASignIn) {
    ASSERT_TRUE(Await(app.auth->SignInAnonymouslyAsync()));
    EXPECT_EQ(fs::status(root / "sign-in.lumarix.json").permissions(), fs::perms::owner_read | fs::perms::owner_write);
    const CloudApp elsewhere = std::move(app);
    Restart();

    for (const Network::Fault& fault :
         {Network::Fault{.isUnreachable = true}, {.status = kHttpBadRequest}, {.status = kHttpOk, .body = "<html>"}}) {
        network.interfere = [&](const HttpRequest&) { return fault; };
        EXPECT_FALSE(Await(app.auth->ReloadAsync()));
        ASSERT_TRUE(app.auth->CurrentUser());
    }
    network.interfere = {};
    EXPECT_TRUE(Await(app.auth->ReloadAsync()));

    ASSERT_TRUE(Await(elsewhere.auth->DeleteAsync()));
    EXPECT_FALSE(Await(app.auth->ReloadAsync()));
    EXPECT_FALSE(app.auth->CurrentUser());
}

TEST_F(RestBackendTest, FilesTravelUnchangedAndAFailureLeavesNone) {
    ASSERT_TRUE(Await(app.auth->SignInAnonymouslyAsync()));
    const std::string save = "Saves/" + app.auth->CurrentUser()->UserId + "/a b.json";
    const std::string bytes = std::string(100'000, '\0') + "\r\n--lumarix-part\r\n\xff";
    CloudStorage& saves = *app.storageUsers;
    ASSERT_TRUE(Await(saves.PutBytesAsync(save, bytes)));

    EXPECT_EQ(Await(saves.GetBytesAsync(save, bytes.size())).value, bytes);
    EXPECT_FALSE(Await(saves.GetBytesAsync(save, bytes.size() - 1)));
    EXPECT_TRUE(Await(saves.GetFileAsync(save, root / "copy")));
    EXPECT_EQ(ReadFile(root / "copy"), bytes);

    EXPECT_TRUE(Await(saves.DeleteAsync(save)));
    EXPECT_TRUE(Await(saves.GetFileAsync(save, root / "gone")).isNotFound);
    EXPECT_FALSE(fs::exists(root / "gone"));
}

TEST_F(RestBackendTest, ConfigurationCountsOnceActivatedAndOutlastsTheApp) {
    ASSERT_TRUE(WriteFile(root / "server/remote-config.json", R"({"colour": "teal"})"));
    app.remoteConfig->SetDefaults({{"colour", "grey"}});
    EXPECT_EQ(Await(app.remoteConfig->FetchAsync()).status, CloudConfig::FetchStatus::Success);
    EXPECT_EQ(app.remoteConfig->GetValue("colour"), "grey");
    EXPECT_TRUE(Await(app.remoteConfig->ActivateAsync()));
    Restart();
    EXPECT_EQ(app.remoteConfig->GetValue("colour"), "teal");
}

}  // namespace
}  // namespace lumarix
