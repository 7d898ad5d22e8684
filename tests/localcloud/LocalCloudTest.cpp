/*
 * Hands requests straight to LocalCloud::Handle, without the HTTP server, and checks the status or
 * JSON that comes back. The fixture gives each test a fresh folder, a few content files and a
 * clock that moves only when the test adds to `now`, so expiry and allowances need no waiting. A
 * typical test signs up, takes the token out of the answer and uses it in later requests. Where a
 * test needs a small storage bound or a damaged secret file, it opens another cloud in a folder
 * beside the first, with the same content.
 */
#include <fstream>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "localcloud/Call.h"
#include "localcloud/ContentFolder.h"
#include "localcloud/Database.h"
#include "localcloud/Journal.h"
#include "localcloud/LocalCloud.h"
#include "localcloud/Signer.h"

namespace lumarix::localcloud {
namespace {

namespace fs = std::filesystem;

// Only the front part of the URLs given to Handle; these tests open no connection to it.
const std::string kOrigin = "http://cloud.test";
// In seconds, the unit of the test's clock.
constexpr int kHour = 3600;

class LocalCloudTest : public testing::Test {
protected:
    // The members are built before this body runs, so the cloud has to find these files when asked
    // and not at its start. private.txt lies outside the content folder, as a target for paths
    // that try to climb out.
    LocalCloudTest() {
        Put("content/Tasks/7/owl.jpg", "owl");
        Put("content/Content/intro.mp4", "video");
        Put("private.txt", "private");
    }
    ~LocalCloudTest() override { fs::remove_all(folder); }

    void Put(const std::string& path, const std::string& bytes) {
        fs::create_directories((folder / path).parent_path());
        // The temporary stream closes at the end of the statement, so the bytes are in the file
        // before a request looks for them.
        std::ofstream(folder / path) << bytes;
    }
    Json Post(const std::string& path, const Json& body) {
        // With exceptions turned off, a body that is not JSON gives a discarded value instead of
        // throwing. The status is lost here; tests that need it call Handle themselves.
        return Json::parse(cloud.Handle(HttpRequest::Post(kOrigin + path, kJsonType, body.dump())).body, nullptr,
                           false);
    }
    // Each call makes an account of its own. The key chooses the project, so "k-preprod" gives a
    // token that the default project refuses.
    Json SignUp(const std::string& key = "k") {
        return Post("/v1/accounts:signUp?key=" + key, {{"returnSecureToken", true}});
    }
    // The header's name is in lower case here and capitalised elsewhere, so both spellings have to
    // work. Without an authorization it is sent empty and not left out.
    HttpResponse Get(const std::string& url, const std::string& authorization = "") {
        return cloud.Handle({.url = url, .headers = {{"authorization", authorization}}});
    }
    HttpResponse Read(const std::string& bucket, const std::string& path, const std::string& token) {
        // Encoding turns the slashes into %2F, so the whole name of the object stays one segment
        // of the URL.
        return Get(kOrigin + "/v0/b/" + bucket + "/o/" + UrlEncode(path) + "?alt=media", "Firebase " + token);
    }
    int Publish(const Json& message, const std::string& secret) {
        HttpRequest request = HttpRequest::Post(kOrigin + "/v1/push/send", kJsonType, message.dump());
        request.headers["Authorization"] = "Bearer " + secret;
        return cloud.Handle(request).status;
    }
    std::string PublisherSecret() const {
        std::ifstream file(folder / "cloud" / LocalCloud::kPublisherSecretFile);
        std::string secret;
        file >> secret;
        return secret;
    }
    int Write(const std::string& bucket, const std::string& path, const std::string& token, const std::string& bytes) {
        // The first part of the body is JSON metadata, empty here, and the second holds the bytes
        // to store. They must not contain the boundary, "--b" at the start of a line.
        HttpRequest request = HttpRequest::Post(
            kOrigin + "/v0/b/" + bucket + "/o?name=" + UrlEncode(path), "multipart/related; boundary=b",
            "--b\r\nContent-Type: application/json\r\n\r\n{}\r\n--b\r\nA: b\r\n\r\n" + bytes + "\r\n--b--");
        request.headers["Authorization"] = "Firebase " + token;
        return cloud.Handle(request).status;
    }

    const fs::path folder = fs::temp_directory_path() / ("lumarix-" + RandomId());
    std::int64_t now = 1'800'000'000;
    // Declared after the folder and the clock that it uses. The lambda reads `now` at each call,
    // so a change to it counts from the next request on.
    LocalCloud cloud{folder / "cloud", folder / "content", [this] { return now; }};
};

TEST_F(LocalCloudTest, ContentNeedsALiveTokenOfItsOwnProject) {
    // Issued before the clock moves, so it is exactly an hour old when it is used below.
    const std::string expired = SignUp()["idToken"];
    now += kHour;
    const Json player = SignUp();
    const std::string good = player["idToken"];
    // This token has not run out; it must be refused because its account is gone.
    const std::string deleted = SignUp()["idToken"];
    Post("/v1/accounts:delete?key=k", {{"idToken", deleted}});

    EXPECT_EQ(Read("lumarix-content", "Tasks/7/owl.jpg", good).body, "owl");
    // A 9 put in front of a good token changes its text, so it must no longer pass as one that was
    // issued. The refresh token belongs to the same live player, yet does not open content.
    const std::pair<const char*, std::string> refused[] = {{"missing", ""},
                                                           {"prolonged", "9" + good},
                                                           {"expired", expired},
                                                           {"deleted", deleted},
                                                           {"refresh token", player["refreshToken"]},
                                                           {"other project", SignUp("k-preprod")["idToken"]}};
    for (const auto& [name, token] : refused)
        EXPECT_EQ(Read("lumarix-content", "Tasks/7/owl.jpg", token).status, kHttpUnauthorized) << name;
}

TEST_F(LocalCloudTest, APlayerReachesOnlyTheirOwnSaveAndNoPathLeavesItsBucket) {
    const Json owner = SignUp();
    const Json other = SignUp();
    const std::string id = owner["localId"];
    const std::string save = "Saves/" + id + "/save.json";
    // The length is given because the text holds a zero byte, where a plain literal would end. The
    // line break and the byte that is not UTF-8 check that uploads are stored unchanged.
    const std::string bytes("a\0\r\n\xff", 5);
    ASSERT_EQ(Write("lumarix-saves", save, owner["idToken"], bytes), kHttpOk);

    // The second path starts in the asking player's own folder and climbs from there into the
    // owner's. The last one is absolute, and joining such a path to a folder with std::filesystem
    // would drop the folder.
    const std::pair<const char*, std::string> forbidden[] = {
        {"lumarix-saves", save},
        {"lumarix-saves", "Saves/" + other["localId"].get<std::string>() + "/../" + id + "/save.json"},
        {"lumarix-content", "../private.txt"},
        {"lumarix-content", "Tasks/../../private.txt"},
        {"lumarix-content", folder / "private.txt"}};
    for (const auto& [bucket, path] : forbidden) {
        EXPECT_EQ(Read(bucket, path, other["idToken"]).status, kHttpForbidden) << path;
        EXPECT_EQ(Write(bucket, path, other["idToken"], "x"), kHttpForbidden) << path;
    }
    // The path is a valid one and the token good, so what is refused is writing to the content
    // bucket as a player.
    EXPECT_EQ(Write("lumarix-content", "Tasks/7/owl.jpg", owner["idToken"], "x"), kHttpForbidden);
    // Read after all the refused writes, which must have left the save as it was.
    EXPECT_EQ(Read("lumarix-saves", save, owner["idToken"]).body, bytes);
}

TEST_F(LocalCloudTest, ASignedLinkOpensOneFileForAShortWhile) {
    // Two files in one question: one that exists, and one whose path leaves the content folder.
    const std::string ask =
        kOrigin + "/links/lumarix/?files=" + UrlEncode("Content/intro.mp4,Content/../../private.txt");
    EXPECT_EQ(Get(ask).status, kHttpUnauthorized);
    const Json files = Json::parse(Get(ask, "Bearer " + SignUp()["idToken"].get<std::string>()).body)["files"];
    // A refused file keeps its place in the list, without a link, so the answers still line up
    // with the names asked for.
    EXPECT_FALSE(files[1].contains("url"));

    const std::string link = files[0]["url"];
    // The link is enough by itself; no token goes with it.
    EXPECT_EQ(Get(link).body, "video");
    // Moves the query of the good link to another file, which must fail because the signature
    // covers the path.
    EXPECT_EQ(Get(kOrigin + "/objects/Tasks%2F7%2Fowl.jpg" + link.substr(link.find('?'))).status, kHttpForbidden);
    now += kHour;
    EXPECT_EQ(Get(link).status, kHttpForbidden);
}

TEST_F(LocalCloudTest, MalformedAndOversizedRequestsGetAnErrorAndTheCloudGoesOn) {
    // Each case is broken in one way: JSON cut short, no key, a number where text belongs, a
    // percent sign without digits, a form of empty pairs, nesting deep enough to exhaust the stack
    // of a recursive parser, a body over the limit, a bucket path without a bucket, and no path at
    // all.
    const std::tuple<const char*, std::string, int> cases[] = {
        {"/v1/accounts:signUp?key=k", "{", kHttpBadRequest},
        {"/v1/accounts:signUp", R"({"returnSecureToken":true})", kHttpBadRequest},
        {"/v1/accounts:lookup?key=k", R"({"idToken":7})", kHttpBadRequest},
        {"/v1/accounts:signInWithIdp?key=k", R"({"postBody":"providerId=google.com&id_token=%"})", kHttpBadRequest},
        {"/v1/token?key=k", "&&=&grant_type", kHttpBadRequest},
        {"/v1/events", R"({"params":)" + std::string(100'000, '['), kHttpBadRequest},
        {"/v1/reports", "Summary=" + std::string(LocalCloud::kMaxRequestBytes, 'x'), kHttpTooLarge},
        {"/v0/b/", "", kHttpNotFound},
        {"", "", kHttpNotFound}};
    for (const auto& [path, body, status] : cases)
        EXPECT_EQ(cloud.Handle(HttpRequest::Post(kOrigin + path, kJsonType, body)).status, status) << path;
    // An ordinary request still works after all of them.
    EXPECT_TRUE(SignUp().contains("idToken"));
}

TEST(ParseObject, TakesTimeInProportionToTheTextAndBoundsItsDepth) {
    std::string wide = R"({"returnSecureToken": true, "a": [{})";
    while (wide.size() < (2 << 20)) wide += ",{}";
    wide += "]}";
    const auto start = std::chrono::steady_clock::now();
    const Json parsed = ParseObject(wide);
    // In the square of its size, this would take minutes.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(30));
    // The text before the first ",{}" is 36 bytes and already holds one object. With 10 more the
    // size is 36 + 30 + 2 = 68, and (68 - 36) / 3 + 1 = 11, the division dropping the two closing
    // bytes.
    EXPECT_EQ(parsed["a"].size(), (wide.size() - 36) / 3 + 1);

    const auto isTaken = [](const std::string& text) {
        try {
            return ParseObject(text).is_object();
        } catch (const Refusal&) {
            return false;
        }
    };
    // The object around each text is a level of its own, so 31 brackets make a depth of 32, which
    // is allowed, and 32 make 33, which is not. Brackets inside a string don't count, even behind
    // an escaped quote. The last text is never closed and must be refused without running out of
    // stack.
    const std::pair<std::string, bool> depths[] = {{std::string(31, '[') + std::string(31, ']'), true},
                                                   {std::string(32, '[') + std::string(32, ']'), false},
                                                   {R"("[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[\"[[[[[")", true},
                                                   {"[" + std::string(100'000, '{'), false}};
    for (const auto& [inner, isWithin] : depths)
        EXPECT_EQ(isTaken(R"({"a": )" + inner + "}"), isWithin) << inner.substr(0, 40);
}

TEST_F(LocalCloudTest, ConfigurationIsServedAsTextAndPreproductionCanDiffer) {
    // Written when the cloud is already running, so the configuration has to be read when it is
    // asked for.
    Put("cloud/remote-config.json", R"({"number": 2, "record": {"a": [1]}})");
    Put("cloud/remote-config.preprod.json", R"({"number": 1})");
    const auto fetch = [this](const std::string& project) {
        return Post("/v1/projects/" + project + "/namespaces/firebase:fetch?key=" + project,
                    {{"app_id", "a"}, {"app_instance_id", "i"}})["entries"];
    };
    // Every value comes back as text: the number 2 as "2", and an object as compact JSON without
    // spaces.
    EXPECT_EQ(fetch("lumarix"), (Json{{"number", "2"}, {"record", R"({"a":[1]})"}}));
    EXPECT_EQ(fetch("lumarix-preprod")["number"], "1");
}

TEST_F(LocalCloudTest, APushedMessageReachesEachSubscriberOnce) {
    const auto install = [this](const char* id, bool stays) {
        const Json token = Post("/v1/push/token", {{"installId", id}, {"installKey", id}})["token"];
        // Posts twice. The one that stays subscribes two times and must still get a single copy;
        // the other subscribes and then leaves.
        for (const bool subscribed : {true, stays})
            Post("/v1/push/topics", {{"token", token}, {"topic", "important"}, {"subscribed", subscribed}});
        return Json{{"token", token}};
    };
    const Json subscriber = install("a", true);
    const Json leaver = install("b", false);
    ASSERT_EQ(Publish({{"topic", "important"}, {"data", {{"type", "news"}}}}, PublisherSecret()), kHttpOk);

    EXPECT_EQ(Post("/v1/push/messages", subscriber)["messages"][0]["data"]["type"], "news");
    // Collecting hands the messages over, so a second question finds none.
    EXPECT_EQ(Post("/v1/push/messages", subscriber)["messages"], Json::array());
    EXPECT_EQ(Post("/v1/push/messages", leaver)["messages"], Json::array());
}

TEST_F(LocalCloudTest, OnlyThePublisherSendsAndOnlyTheInstallCollects) {
    const auto ask = [this](const char* key) {
        return Post("/v1/push/token", {{"installId", "a"}, {"installKey", key}});
    };
    const std::string token = ask("mine")["token"];
    Post("/v1/push/topics", {{"token", token}, {"topic", "important"}, {"subscribed", true}});

    EXPECT_EQ(ask("stolen")["error"]["message"], "INSTALL_HELD");
    EXPECT_FALSE(ask("")["error"].is_null());
    // None of these stands in for the publisher's secret, not even valid tokens of an install or a
    // player.
    for (const std::string& secret :
         {std::string(), std::string("guess"), token, SignUp()["idToken"].get<std::string>()})
        EXPECT_EQ(Publish({{"topic", "important"}, {"title", "forged"}}, secret), kHttpUnauthorized) << secret;
    Publish({{"topic", "important"}, {"title", "real"}}, PublisherSecret());

    // Only the owner may read or write the file.
    EXPECT_EQ(fs::status(folder / "cloud" / LocalCloud::kPublisherSecretFile).permissions(),
              fs::perms::owner_read | fs::perms::owner_write);
    // The first key is let in again, and the messages waiting for the install can be collected
    // with the token it gets now.
    const Json again = ask("mine");
    ASSERT_TRUE(again.contains("token"));
    const Json messages = Post("/v1/push/messages", {{"token", again["token"]}})["messages"];
    // Exactly one message: had a forged one been queued, there would be more.
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0]["title"], "real");
}

TEST_F(LocalCloudTest, AStartThatFindsThePublishersSecretEmptyMakesItAgain) {
    // The file must be there before the cloud is built on the next line. It holds a newline alone,
    // so it exists and is not of zero size, yet has no secret in it.
    Put("again/" + std::string(LocalCloud::kPublisherSecretFile), "\n");
    LocalCloud again{folder / "again", folder / "content", [this] { return now; }};
    std::string secret;
    std::ifstream(folder / "again" / LocalCloud::kPublisherSecretFile) >> secret;
    HttpRequest request = HttpRequest::Post(kOrigin + "/v1/push/send", kJsonType, R"({"topic": "important"})");
    request.headers["Authorization"] = "Bearer " + secret;
    EXPECT_EQ(again.Handle(request).status, kHttpOk);
    // The file was first made by the test with ordinary permissions, so making the secret again
    // has to narrow them too.
    EXPECT_EQ(fs::status(folder / "again" / LocalCloud::kPublisherSecretFile).permissions(),
              fs::perms::owner_read | fs::perms::owner_write);
}

TEST_F(LocalCloudTest, WritesWithoutAnAccountComeAFewAtATime) {
    const std::string token = SignUp()["idToken"];
    const auto post = [this](const std::string& path, const std::string& client, const std::string& authorization,
                             const std::string& body) {
        HttpRequest request = HttpRequest::Post(kOrigin + path, kJsonType, body);
        // Handle tells clients apart by this header, which lets one test play many of them; an
        // empty client leaves it out.
        if (!client.empty()) request.headers[LocalCloud::kClientHeader] = client;
        if (!authorization.empty()) request.headers["Authorization"] = authorization;
        return cloud.Handle(request).status;
    };
    const std::string event = R"({"kind": "analytics", "name": "level_passed"})";
    // Counts the writes taken before the first refusal and gives up at 200, so a result of 200
    // means that none was refused.
    const auto taken = [&](const std::string& path, const std::string& client, const std::string& authorization,
                           const std::string& body) {
        int count = 0;
        while (count < 200 && post(path, client, authorization, body) < kHttpBadRequest) ++count;
        return count;
    };

    EXPECT_EQ(taken("/v1/reports", "10.0.0.1", "", "Summary=broken"), 20);
    EXPECT_EQ(post("/v1/reports", "10.0.0.1", "", "Summary=broken"), kHttpTooManyRequests);
    EXPECT_EQ(taken("/v1/events", "10.0.0.2", "", event), 20) << "each client has its own allowance";
    // This client has used up its reports, and 200 events are far beyond any allowance here, so a
    // signed-in player's events are not held to one.
    EXPECT_EQ(taken("/v1/events", "10.0.0.1", "Firebase " + token, event), 200) << "a player's events all count";
    // A bad token is refused outright and not treated as if there were none.
    EXPECT_EQ(post("/v1/events", "10.0.0.3", "Firebase 9" + token, event), kHttpUnauthorized);
    int many = 0;
    for (int client = 3; client < 10; ++client)
        many += taken("/v1/events", fmt::format("10.0.0.{0}", client), "", event);
    EXPECT_EQ(many, 100 - 20) << "all clients together";

    // A flood of one kind of write leaves the others open.
    const std::pair<const char*, std::string> others[] = {
        {"/v1/reports", "Summary=broken"},
        {"/v1/push/token", R"({"installId": "a", "installKey": "k"})"},
        {"/v1/accounts:signUp?key=k", R"({"returnSecureToken": true})"}};
    for (const auto& [path, body] : others) EXPECT_EQ(post(path, "10.0.0.9", "", body), kHttpOk) << path;

    // A minute is enough to fill a client's allowance of 20 again.
    now += 60;
    EXPECT_EQ(taken("/v1/reports", "10.0.0.1", "", "Summary=broken"), 20);
    // With "Summary=" in front, this is 8 bytes over the bound for an entry. It isn't JSON either,
    // so for events the size has to be checked before the text is parsed.
    const std::string tooLarge = "Summary=" + std::string(Journal::kMaxEntryBytes, 'x');
    EXPECT_EQ(post("/v1/reports", "10.0.0.2", "", tooLarge), kHttpTooLarge);
    EXPECT_EQ(post("/v1/events", "10.0.0.2", "Firebase " + token, tooLarge), kHttpTooLarge);
}

TEST_F(LocalCloudTest, SignUpsComeAFewAtATimeFromEachClientAndFromAll) {
    const auto signUps = [this](const std::string& client, int most) {
        HttpRequest request =
            HttpRequest::Post(kOrigin + "/v1/accounts:signUp?key=k", kJsonType, R"({"returnSecureToken": true})");
        request.headers[LocalCloud::kClientHeader] = client;
        int count = 0;
        while (count < most && cloud.Handle(request).status == kHttpOk) ++count;
        return count;
    };
    // The fixture's cloud runs on the default budget, so the expected numbers are read from it and
    // not repeated here.
    const LocalCloud::Budget budget;
    EXPECT_EQ(signUps("10.0.0.1", 1000), budget.signUpsEach.burst);
    int all = 0;
    // The 98 clients together must want more than the total allows, or this would measure the
    // allowance of each instead.
    for (int client = 2; client < 100; ++client) all += signUps(fmt::format("10.0.0.{0}", client), 1000);
    // The first client has already taken its own share out of the total.
    EXPECT_EQ(all, budget.signUpsAll.burst - budget.signUpsEach.burst);
    now += 10;
    // A client not seen before, so only the total could hold it back; 10 s must bring back at
    // least one client's share of it.
    EXPECT_EQ(signUps("10.0.1.1", 1000), budget.signUpsEach.burst) << "in time, everybody's come back";
}

TEST_F(LocalCloudTest, WhatIsStoredIsBoundedInSizeAndGoesWithItsAccount) {
    // The identity token is plain JSON, encoded as a field of the form text that postBody carries.
    const auto person = [](const std::string& sub, const std::string& email, const std::string& name) {
        const Json token = {{"sub", sub}, {"email", email}, {"name", name}};
        return Json{{"requestUri", "http://localhost"},
                    {"returnSecureToken", true},
                    {"postBody", "providerId=google.com&id_token=" + UrlEncode(token.dump())}};
    };
    const std::string large(1000, 'x');
    // One field at a time is too long and the others are short, so each bound is tested by itself.
    const std::pair<std::string, Json> tooLong[] = {
        {"/v1/accounts:signInWithIdp?key=k", person(large, "a@b.c", "A")},
        {"/v1/accounts:signInWithIdp?key=k", person("a", large + "@b.c", "A")},
        {"/v1/accounts:signInWithIdp?key=k", person("a", "a@b.c", large)},
        {"/v1/push/token", {{"installId", large}, {"installKey", "k"}}},
        {"/v1/events", {{"kind", "crash"}, {"name", large}}}};
    for (const auto& [path, body] : tooLong)
        EXPECT_THAT(Post(path, body)["error"]["message"], testing::StartsWith("TOO_LONG")) << body.dump().substr(0, 80);
    const Json token = Post("/v1/push/token", {{"installId", "a"}, {"installKey", "k"}})["token"];
    EXPECT_THAT(Post("/v1/push/topics", {{"token", token}, {"topic", large}, {"subscribed", true}})["error"]["message"],
                testing::StartsWith("TOO_LONG"));

    const Json player = SignUp();
    const std::string save = "Saves/" + player["localId"].get<std::string>() + "/save.json";
    ASSERT_EQ(Write("lumarix-saves", save, player["idToken"], "progress"), kHttpOk);
    // Still inside the player's own folder, so it is the length that is refused, with 400, and not
    // the place, with 403.
    EXPECT_EQ(Write("lumarix-saves", save + large, player["idToken"], "progress"), kHttpBadRequest);
    // A second connection to the cloud's own database file, to count rows instead of relying on
    // what the requests answer.
    Database database(folder / "cloud" / "cloud.sqlite");
    const auto saves = [&database] { return database.Run("SELECT COUNT(*) FROM saves").at(0).at(0); };
    EXPECT_EQ(saves(), "1");
    Post("/v1/accounts:delete?key=k", {{"idToken", player["idToken"]}});
    EXPECT_EQ(saves(), "0");
}

TEST_F(LocalCloudTest, AFullFolderRefusesWhatWouldStoreMoreAndServesTheRest) {
    // With a bound of one byte the folder counts as full from the start.
    LocalCloud full{folder / "full", folder / "content", [this] { return now; }, {.folderBytes = 1}};
    // The first three would store something and are refused; the last two store nothing and must
    // still be served.
    const std::pair<HttpRequest, int> asks[] = {
        {HttpRequest::Post(kOrigin + "/v1/accounts:signUp?key=k", kJsonType, R"({"returnSecureToken": true})"),
         kHttpInsufficientStorage},
        {HttpRequest::Post(kOrigin + "/v1/reports", kFormType, "Summary=broken"), kHttpInsufficientStorage},
        {HttpRequest::Post(kOrigin + "/v1/push/token", kJsonType, R"({"installId": "a", "installKey": "k"})"),
         kHttpInsufficientStorage},
        {{.url = kOrigin + "/generate_204"}, kHttpNoContent},
        {HttpRequest::Post(kOrigin + "/v1/projects/lumarix/namespaces/firebase:fetch?key=k", kJsonType,
                           R"({"app_id": "a", "app_instance_id": "i"})"),
         kHttpOk}};
    for (const auto& [request, status] : asks) EXPECT_EQ(full.Handle(request).status, status) << request.url;

    LocalCloud small{folder / "small", folder / "content", [this] { return now; }, {.folderBytes = 2 << 20}};
    const Json player = Json::parse(small
                                        .Handle(HttpRequest::Post(kOrigin + "/v1/accounts:signUp?key=k", kJsonType,
                                                                  R"({"returnSecureToken": true})"))
                                        .body);
    // Each save holds 614,400 bytes. Three come to 1,843,200 and could fit into 2,097,152, while
    // four could not, which is why fewer than 4 are expected below.
    const auto write = [&](const std::string& name) {
        HttpRequest request = HttpRequest::Post(
            kOrigin +
                "/v0/b/lumarix-saves/o?name=" + UrlEncode("Saves/" + player["localId"].get<std::string>() + "/" + name),
            "multipart/related; boundary=b",
            "--b\r\nContent-Type: application/json\r\n\r\n{}\r\n--b\r\nA: b\r\n\r\n" + std::string(600 << 10, 'x') +
                "\r\n--b--");
        request.headers["Authorization"] = "Firebase " + player["idToken"].get<std::string>();
        return small.Handle(request).status;
    };
    int written = 0;
    while (written < 10 && write(std::to_string(written)) == kHttpOk) ++written;
    EXPECT_GT(written, 0);
    EXPECT_LT(written, 4);
    EXPECT_EQ(write("again"), kHttpInsufficientStorage);
    HttpRequest remove{
        .method = "DELETE",
        .url = kOrigin + "/v0/b/lumarix-saves/o/" + UrlEncode("Saves/" + player["localId"].get<std::string>() + "/0"),
        .headers = {{"Authorization", "Firebase " + player["idToken"].get<std::string>()}}};
    ASSERT_EQ(small.Handle(remove).status, kHttpNoContent);
    // Removing a save has to make room under the bound at once, without a restart.
    EXPECT_EQ(write("again"), kHttpOk) << "what was freed is used again";
}

TEST_F(LocalCloudTest, TheJournalKeepsWhatIsRecentAndFitsItsBound) {
    cloud.Handle(HttpRequest::Post(kOrigin + "/v1/reports", kFormType, "Summary=old"));
    // One hour more than entries are kept, so the report is past its time.
    now += std::chrono::seconds(Journal::kKeptFor).count() + kHour;
    // Signed up after the clock has moved, as a token lasts less than this jump. Events sent with
    // it are not held to the allowance for writes without an account.
    const std::string token = SignUp()["idToken"];
    const auto send = [&](const std::string& name, std::size_t bytes) {
        const std::string body =
            R"({"kind": "crash", "name": ")" + name + R"(", "params": {"text": ")" + std::string(bytes, 'x') + R"("}})";
        HttpRequest request = HttpRequest::Post(kOrigin + "/v1/events", kJsonType, body);
        request.headers["Authorization"] = "Firebase " + token;
        return cloud.Handle(request).status;
    };
    ASSERT_EQ(send("first", 100), kHttpNoContent);
    // Asking for what comes after 0 lists everything that is kept, oldest first.
    const auto names = [this] {
        std::vector<std::string> kept;
        for (const Event& event : cloud.EventsAfter(0)) kept.push_back(event.name);
        return kept;
    };
    EXPECT_THAT(names(), testing::ElementsAre("first")) << "the old report is gone";

    constexpr std::size_t kEach = 120'000;
    // Goes on until more than the whole bound has been sent, so the oldest entries have to make
    // way.
    for (std::int64_t sent = 0; sent <= Journal::kMaxBytes; sent += kEach)
        ASSERT_EQ(send("large", kEach), kHttpNoContent);
    ASSERT_EQ(send("last", 100), kHttpNoContent);
    std::int64_t kept = 0;
    for (const Event& event : cloud.EventsAfter(0)) kept += std::ssize(event.params) + std::ssize(event.name);
    EXPECT_LE(kept, Journal::kMaxBytes);
    // Making room must not throw away much more than needed; at least half of the bound stays in
    // use.
    EXPECT_GT(kept, Journal::kMaxBytes / 2);
    EXPECT_NE(names().front(), "first");
    EXPECT_EQ(names().back(), "last");
}

TEST_F(LocalCloudTest, APlayersOwnStorageHasAQuotaAndADepth) {
    const Json player = SignUp();
    const std::string token = player["idToken"];
    // Hides the fixture's folder on disk; here it is the player's place in the bucket.
    const std::string folder = "Saves/" + player["localId"].get<std::string>() + "/";
    const std::string eightMegabytes(8 << 20, 'x');
    // One folder below the player's own is allowed, a second is not.
    const std::pair<std::string, int> writes[] = {{folder + "save.json", kHttpOk},
                                                  {folder + "a/copy.json", kHttpOk},
                                                  {folder + "a/b/copy.json", kHttpForbidden},
                                                  {folder + "a/b/c/d.bin", kHttpForbidden}};
    for (const auto& [path, status] : writes) EXPECT_EQ(Write("lumarix-saves", path, token, "{}"), status) << path;

    EXPECT_EQ(Write("lumarix-saves", folder + "one", token, eightMegabytes), kHttpOk);
    // One file of 8 MiB fits and two don't, so the quota lies between 8 and 16 MiB.
    EXPECT_EQ(Write("lumarix-saves", folder + "two", token, eightMegabytes), kHttpForbidden);
    // Had the old copy counted beside the new one, this would need as much as the two files just
    // refused.
    EXPECT_EQ(Write("lumarix-saves", folder + "one", token, eightMegabytes), kHttpOk) << "replacing takes no more";

    // A fresh player with files of one byte, so the number of files is what runs out and not their
    // size.
    const Json other = SignUp();
    const std::string otherFolder = "Saves/" + other["localId"].get<std::string>() + "/";
    int stored = 0;
    while (stored < 100 &&
           Write("lumarix-saves", otherFolder + std::to_string(stored), other["idToken"], "x") == kHttpOk)
        ++stored;
    EXPECT_EQ(stored, 64);
    // At the limit a file may still be overwritten, because the number of files stays the same.
    EXPECT_EQ(Write("lumarix-saves", otherFolder + "0", other["idToken"], "y"), kHttpOk);
}

}  // namespace
}  // namespace lumarix::localcloud
