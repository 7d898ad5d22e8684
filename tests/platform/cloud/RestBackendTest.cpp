/*
 * Runs the cloud server as a child process and drives the REST client against it over real
 * sockets. The fixture's members are built in order: the server starts while the settings are
 * made, since they need its address, and the client follows. `Await` runs the engine so that an
 * answer can arrive before it is read. Where the client would get in the way, tests send raw
 * bytes, inject faults into the network or listen on a socket of their own.
 */
#include <QCoreApplication>
#include <QProcess>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QUrl>

#include <gtest/gtest.h>

#include "driver/Player.h"
#include "engine/Files.h"
#include "engine/Json.h"
#include "engine/Strings.h"
#include "localcloud/LocalCloud.h"
#include "platform/Url.h"
#include "platform/cloud/Network.h"
#include "platform/cloud/RestBackend.h"
#include "platform/desktop/DesktopDevice.h"

namespace lumarix {
namespace {

namespace fs = std::filesystem;

constexpr int kSocketMilliseconds = 5000;

// The name is also the `sub` claim, so the same provider and name describe the same person each
// time.
Credential Person(const char* providerId, const std::string& name) {
    return {providerId, Json{{"sub", name}, {"email", name + "@mail.example"}, {"name", name}}.dump()};
}

/// The real client, over a real socket, against the cloud's own program.
class RestBackendTest : public testing::Test {
protected:
    RestBackendTest() { Restart(); }
    // Runs before the members are destroyed, so the server has ended by the time `folder` removes
    // the files it works on.
    ~RestBackendTest() override {
        server.kill();
        server.waitForFinished();
    }

    // Called while `settings` is being initialised, so it may use only members declared above that
    // one: `folder`, `root` and `server`.
    fs::path StartServer() {
        // Port 0 lets the system pick a free port. The address is therefore known only from the
        // first line the server prints, whose last word it is.
        server.start(QCoreApplication::applicationDirPath() + "/lumarix-cloud",
                     {"--data", folder.filePath("server"), "--content", folder.filePath("content"), "--port", "0"});
        server.waitForReadyRead();
        const std::string url = Split(Trim(server.readLine().toStdString()), ' ').back();
        const Json cloud = {{"authUrl", url}, {"tokenUrl", url}, {"storageUrl", url}, {"configUrl", url}};
        EXPECT_TRUE(WriteFile(root / "settings.json", Json{{"cloud", cloud}}.dump()));
        return root / "settings.json";
    }

    // Stands in for a relaunch: the same backend makes a new client, while the data folder and the
    // server stay as they are. The previous client is replaced unless a test has moved it away
    // first.
    void Restart() {
        app = backend.CreateApp({"lumarix", "app", "key", "gs://lumarix-content", "gs://lumarix-saves", ""});
    }

    /// The status line that the server answers these bytes with; empty when it only hangs up.
    static std::string StatusOf(const std::string& bytes) {
        const QUrl url(QString::fromStdString(Settings::Text("cloud.authUrl")));
        QTcpSocket socket;
        socket.connectToHost(url.host(), static_cast<quint16>(url.port()));
        // Must not be empty, because an empty answer is what the rubbish test expects of a
        // hang-up, and a dead server would then pass.
        if (!socket.waitForConnected(kSocketMilliseconds)) return "no connection";
        socket.write(bytes.data(), static_cast<qint64>(bytes.size()));
        // No event loop runs here, so the waiting itself moves the bytes. The loop also ends when
        // the server closes early, as it may do on an oversized request, and the answer is still
        // read afterwards.
        while (socket.bytesToWrite() > 0 && socket.waitForBytesWritten(kSocketMilliseconds)) {
        }
        QByteArray answer;
        // Bytes that came in during the writing are already buffered, so they are checked for
        // first; waiting would ask for new ones.
        while (!answer.contains("\r\n") &&
               (socket.bytesAvailable() > 0 || socket.waitForReadyRead(kSocketMilliseconds)))
            answer += socket.readAll();
        return answer.left(answer.indexOf("\r\n")).toStdString();
    }

    // Waits a fixed time and then takes the result, so the answer has to be there by then.
    template <class T>
    T Await(const Future<T>& answer) {
        engine.Wait(1);
        return answer.Result();
    }

    const QTemporaryDir folder;
    const fs::path root = folder.path().toStdString();
    QProcess server;
    // Initialising this member starts the server, so its place after `folder`, `root` and `server`
    // matters.
    const Settings settings{StartServer()};
    Engine engine{kDefaultStart, 1};
    DesktopDevice device{{.culture = "en-US", .dataFolder = root}, false};
    Network network{root / "embedded", {}, false};
    RestBackend backend;
    // Declared last and so destroyed first, while the backend and the network still exist.
    CloudApp app;
};

TEST_F(RestBackendTest, AnAccountIsLinkedUnlinkedAndDeletedOnlyByItsOwner) {
    CloudAuth& auth = *app.auth;
    // Creates the account that already owns the Facebook identity "other", so that linking it to
    // the second account below has to fail.
    ASSERT_TRUE(Await(auth.SignInWithCredentialAsync(Person(FacebookProviderId, "other"))));
    ASSERT_TRUE(Await(auth.SignInWithCredentialAsync(Person(GoogleProviderId, "Zoë & co"))));
    EXPECT_EQ(auth.CurrentUser()->DisplayName, "Zoë & co");

    EXPECT_EQ(Await(auth.LinkWithCredentialAsync(Person(FacebookProviderId, "other"))).error,
              "FEDERATED_USER_ID_ALREADY_LINKED");
    EXPECT_TRUE(Await(auth.LinkWithCredentialAsync(Person(FacebookProviderId, "zoe"))));
    EXPECT_TRUE(Await(auth.UnlinkAsync(GoogleProviderId)));
    ASSERT_EQ(auth.CurrentUser()->ProviderData.size(), 1u);

    // "other" has an account but not this one, "nobody" has none, and only "zoe" is linked to the
    // current user.
    for (const auto& [name, isOwner] : {std::pair{"other", false}, {"nobody", false}, {"zoe", true}})
        EXPECT_EQ(bool(Await(auth.ReauthenticateAsync(Person(FacebookProviderId, name)))), isOwner) << name;
    EXPECT_TRUE(Await(auth.DeleteAsync()));
    EXPECT_FALSE(auth.CurrentUser());
}

TEST_F(RestBackendTest, OnlyTheServicesOwnWordEndsASignIn) {
    ASSERT_TRUE(Await(app.auth->SignInAnonymouslyAsync()));
    EXPECT_EQ(fs::status(root / "sign-in.lumarix.json").permissions(), fs::perms::owner_read | fs::perms::owner_write);
    // Keeps the first client signed in while the restarted one picks up the same account from the
    // file. The account can then be deleted without the second client knowing.
    const CloudApp elsewhere = std::move(app);
    Restart();

    // No connection, an error status without an explanation, and a success that is not JSON: each
    // fails the reload, but none says that the account is gone, so the user stays signed in.
    for (const Network::Fault& fault :
         {Network::Fault{.isUnreachable = true}, {.status = kHttpBadRequest}, {.status = kHttpOk, .body = "<html>"}}) {
        network.interfere = [&](const HttpRequest&) { return fault; };
        EXPECT_FALSE(Await(app.auth->ReloadAsync()));
        ASSERT_TRUE(app.auth->CurrentUser());
    }
    // Lets requests through again and drops the last lambda, whose reference to `fault` ended with
    // the loop.
    network.interfere = {};
    EXPECT_TRUE(Await(app.auth->ReloadAsync()));

    ASSERT_TRUE(Await(elsewhere.auth->DeleteAsync()));
    EXPECT_FALSE(Await(app.auth->ReloadAsync()));
    EXPECT_FALSE(app.auth->CurrentUser());
}

TEST_F(RestBackendTest, FilesTravelUnchangedAndAFailureLeavesNone) {
    ASSERT_TRUE(Await(app.auth->SignInAnonymouslyAsync()));
    const std::string save = "Saves/" + app.auth->CurrentUser()->UserId + "/a b.json";
    // Zero bytes, a line that looks like a multipart boundary and a byte that is invalid in UTF-8
    // would each show if the content were treated as text. Together they make 100,019 bytes, so a
    // limit of 100,019 must succeed below and 100,018 must fail.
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
    // The fetched value is not in force yet, so the default still answers until activation.
    EXPECT_EQ(app.remoteConfig->GetValue("colour"), "grey");
    EXPECT_TRUE(Await(app.remoteConfig->ActivateAsync()));
    Restart();
    // The new client has neither defaults nor a fetch behind it, so "teal" can only come from what
    // was kept.
    EXPECT_EQ(app.remoteConfig->GetValue("colour"), "teal");
}

TEST_F(RestBackendTest, TheServerKeepsEachSaveToItsPlayerAndOutlivesRubbish) {
    ASSERT_TRUE(Await(app.auth->SignInAnonymouslyAsync()));
    const std::string owner = app.auth->CurrentUser()->UserId;
    const std::string token = Await(app.auth->TokenAsync(false)).value;
    const std::string save = "Saves/" + owner + "/save.json";
    ASSERT_TRUE(Await(app.storageUsers->PutBytesAsync(save, "progress")));

    const std::string object = "/v0/b/lumarix-saves/o/" + UrlEncode(save) + "?alt=media";
    // Each header passed in brings its own line end; the last one added here closes the header
    // block.
    const auto get = [](const std::string& target, const std::string& headers) {
        return "GET " + target + " HTTP/1.1\r\nHost: cloud\r\n" + headers + "\r\n";
    };
    const auto post = [](const std::string& headers, const std::string& body) {
        return "POST /v1/events HTTP/1.1\r\nHost: cloud\r\n" + headers + "\r\n" + body;
    };
    // Only the announced length is too large, as the body sent with it is `{}`. The refusal has to
    // come from the header alone.
    const std::string tooMany = std::to_string(localcloud::LocalCloud::kMaxRequestBytes + 1);
    const std::string chunk = fmt::format("{0:x}\r\n{1}\r\n", 1 << 20, std::string(1 << 20, 'x'));
    std::string manyChunks;
    // Chunks announce no total, so the server has to count. Because of `<=`, the sum passes the
    // limit even when that is a whole number of chunks: a limit of 4 MiB would give 5 chunks.
    for (size_t sent = 0; sent <= localcloud::LocalCloud::kMaxRequestBytes; sent += 1 << 20) manyChunks += chunk;
    // Pairs raw requests with the status expected, or with an empty text for a mere hang-up. They
    // cover a missing, altered or wrongly labelled token, a path that climbs out of its folder,
    // and oversized or broken input. The requests after this table also show that the server is
    // still running.
    const std::pair<std::string, const char*> rubbish[] = {
        {get(object, ""), "401"},
        {get(object, "Authorization: Firebase " + token + "x\r\n"), "401"},
        {get(object, "Authorization: Firebase 9" + token + "\r\n"), "401"},
        {get(object, "Authorization: Bearer " + token + "\r\n"), "401"},
        {get("/v0/b/lumarix-content/o/..%2F..%2Fcloud.sqlite?alt=media", "Authorization: Firebase " + token + "\r\n"),
         "403"},
        {"rubbish\r\n\r\n", ""},
        {get("/" + std::string(100'000, 'x'), ""), "414"},
        {get("/generate_204", "X-Long: " + std::string(100'000, 'x') + "\r\n"), "431"},
        {post("Content-Length: " + tooMany + "\r\n", "{}"), "413"},
        {post("Content-Length: 12\r\n", "{\"params\":[[["), "400"},
        {post("Transfer-Encoding: chunked\r\n", manyChunks + "0\r\n\r\n"), "413"}};
    // What is no request at all is only hung up on.
    for (const auto& [bytes, status] : rubbish)
        EXPECT_THAT(StatusOf(bytes), testing::MatchesRegex(*status ? fmt::format("HTTP/1.1 {0}.*", status) : ""))
            << bytes.substr(0, 80);

    app.auth->SignOut();
    ASSERT_TRUE(Await(app.auth->SignInAnonymouslyAsync()));
    const std::string other = app.auth->CurrentUser()->UserId;
    ASSERT_NE(other, owner);
    // The second path starts in the player's own folder and climbs from there into the owner's, so
    // comparing only its beginning would let it through.
    for (const std::string& path : {save, "Saves/" + other + "/../" + owner + "/save.json"}) {
        const CloudResult read = Await(app.storageUsers->GetBytesAsync(path, 100));
        // A refusal must not pass for a missing file, so `isNotFound` fails the check as well.
        EXPECT_FALSE(read || read.isNotFound) << path;
        EXPECT_FALSE(Await(app.storageUsers->PutBytesAsync(path, "stolen"))) << path;
        EXPECT_FALSE(Await(app.storageUsers->DeleteAsync(path))) << path;
    }
    // Shows that this player can store and read at all, so the refusals above are not just a
    // broken sign-in.
    const std::string own = "Saves/" + other + "/save.json";
    ASSERT_TRUE(Await(app.storageUsers->PutBytesAsync(own, "mine")));
    EXPECT_EQ(Await(app.storageUsers->GetBytesAsync(own, 100)).value, "mine");
    EXPECT_FALSE(Await(app.storageUsers->PutBytesAsync("Saves/" + other + "/a/b/c/d.bin", "deep")));
}

TEST_F(RestBackendTest, AFileArrivesUnderItsNameOnlyWhenWhole) {
    QTcpServer source;
    ASSERT_TRUE(source.listen(QHostAddress::LocalHost));
    std::string answer;
    QObject::connect(&source, &QTcpServer::newConnection, [&] {
        QTcpSocket* const socket = source.nextPendingConnection();
        // `answer` is captured by reference, so each connection gets the text of the current
        // round, whatever it asked for. Qt sends what is still buffered before
        // `disconnectFromHost` closes the socket.
        QObject::connect(socket, &QTcpSocket::readyRead, [&answer, socket] {
            socket->readAll();
            socket->write(answer.data(), static_cast<qint64>(answer.size()));
            socket->disconnectFromHost();
        });
    });
    const std::string url = fmt::format("http://127.0.0.1:{0}/file", source.serverPort());

    // In turn: a whole body, 10 bytes of 100 announced, a whole body under an error status, and
    // headers that never end. Only the first may leave a file.
    const std::pair<std::string, bool> answers[] = {
        {"HTTP/1.1 200 OK\r\nContent-Length: 10\r\n\r\n0123456789", true},
        {"HTTP/1.1 200 OK\r\nContent-Length: 100\r\n\r\n0123456789", false},
        // A chunked body that the server cuts short is not here: when the close comes with the last bytes, Qt 6.4
        // takes the body for whole. The cloud announces the length of every file it serves.
        {"HTTP/1.1 404 Not Found\r\nContent-Length: 10\r\n\r\n0123456789", false},
        {"HTTP/1.1 200 OK\r\nContent-Length: 10\r\n", false}};
    for (const auto& [sent, isWhole] : answers) {
        answer = sent;
        const fs::path file = root / "arrived";
        // Without this, the file from the successful round would still be there when a failed one
        // is checked.
        fs::remove(file);
        const HttpResponse response = Await(network.Send({.url = url, .timeoutSeconds = 5, .saveTo = file}));
        EXPECT_EQ(response.IsSuccess(), isWhole) << sent;
        EXPECT_EQ(ReadFile(file), isWhole ? std::optional<std::string>("0123456789") : std::nullopt) << sent;
    }
}

}  // namespace
}  // namespace lumarix
