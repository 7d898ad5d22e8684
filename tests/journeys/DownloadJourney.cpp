/*
 * Checks downloads of levels and of remote content against a cloud folder that each test fills
 * itself. Publish and PublishLevel put files there, Download fetches levels through the storage
 * plugin, LaunchWithContent names remote files in a remote setting, and FilesIn lists what reached
 * the data folder. Faults set with Break stay until replaced or mended, so they must be in place
 * before the download they are meant for.
 */
#include "devtools/FastDownloader.h"
#include "engine/Json.h"
#include "journeys/CloudJourney.h"
#include "services/accounts/FirebaseAuthenticationPlugin.h"
#include "services/content/FirebaseStoragePlugin.h"

namespace lumarix {
namespace {

namespace fs = std::filesystem;

/// The cloud holds only what a test publishes.
class Downloads : public CloudJourney {
protected:
    // Set in the constructor, so that it is known before a test starts the game.
    Downloads() { options.contentFolder = folder.filePath("content").toStdString(); }

    void Publish(const std::string& path, const std::string& bytes) {
        fs::create_directories((options.contentFolder / path).parent_path());
        ASSERT_TRUE(WriteFile(options.contentFolder / path, bytes));
    }

    // The picture and the sound are published for every level, whatever its type or title, so a
    // test makes a file go missing by naming another one or by a fault.
    void PublishLevel(const std::string& id, const std::string& type, const std::string& title) {
        const Json level = {{"type", type}, {"questionItemArray", {{{"title", title}, {"answer", "_sound_hoot"}}}}};
        Publish(fmt::format("Tasks/{0}/Task_{0}_EN.json", id), level.dump());
        Publish("Tasks/" + id + "/owl.jpg", "picture");
        Publish("Tasks/" + id + "/hoot.mp3", "sound");
    }

    bool Download(const std::vector<std::string>& ids) {
        std::vector<TaskInfo> levels;
        for (const std::string& id : ids) levels.emplace_back().TaskId = id;
        FirebaseStoragePlugin& storage = *FirebaseStoragePlugin::Instance;
        std::optional<bool> result;
        storage.handleDownloadTasks.Start(
            storage.DownloadTasks(levels, "EN", [&](bool isSuccess) { result = isSuccess; }));
        // The callback fills result while the game runs. If it never comes, value() throws instead
        // of passing for a failed download.
        player->WaitUntil([&] { return result.has_value(); });
        return result.value();
    }

    std::set<std::string> FilesIn(const std::string& subfolder) const {
        std::set<std::string> files;
        std::error_code missing;
        // With an error code a folder that does not exist gives an empty set instead of an
        // exception. The set is sorted, so tests can compare it with a fixed order.
        for (const auto& entry : fs::recursive_directory_iterator(options.dataFolder / subfolder, missing))
            if (entry.is_regular_file()) files.insert(fs::relative(entry, options.dataFolder / subfolder));
        return files;
    }

    // Returns without waiting for loading, so that a test can still set a fault before its own
    // Wait.
    void LaunchWithContent(const std::vector<std::string>& files) {
        Json map = Json::object();
        for (const std::string& file : files) map["of " + file] = file;
        Launch();
        player->SetRemote("Orvell_RemoteContentMap", map.dump());
    }
};

TEST_F(Downloads, ALevelComesWithItsMediaAndNothingIsFetchedTwice) {
    PublishLevel("1", "Image", "_image_owl");
    PublishLevel("2", "Text", "_image_owl");
    Start();
    ASSERT_TRUE(Download({"1", "2"}));
    // Level 2 has the same title and answer but is of type Text, so its media names are plain text
    // and nothing is fetched for them.
    EXPECT_THAT(FilesIn("Extra"),
                testing::ElementsAre("1/Task_1_EN.data", "1/hoot.data", "1/owl.data", "2/Task_2_EN.data"));

    ASSERT_TRUE(WriteFile(options.dataFolder / "Extra/1/Task_1_EN.data", "{ damaged"));
    EXPECT_FALSE(LevelCache::CheckIsAllTaskFilesExist("1", "EN"));
    // The picture is already stored, so mending the damaged level file must succeed even though
    // the picture cannot be reached.
    Break("owl.jpg", {.isUnreachable = true});
    EXPECT_TRUE(Download({"1"}));
    EXPECT_TRUE(LevelCache::CheckIsAllTaskFilesExist("1", "EN"));
}

TEST_F(Downloads, ABadLevelFailsItsListLeavesNothingAndStopsNoOther) {
    PublishLevel("good", "Text", "owl");
    PublishLevel("unknownType", "Video", "owl");
    PublishLevel("lostPicture", "Image", "_image_lost");
    PublishLevel("oddName", "Image", "_image_owl?");
    PublishLevel("noName", "Image", "_image_");
    PublishLevel("escapingName", "Image", "_image_../../owl");
    PublishLevel("cutShort", "Image", "_image_owl");
    Start();
    // The address carries the path in encoded form, with %2F for the slash. Only the sound is cut
    // short, so a picture that did arrive has to be removed as well.
    Break("cutShort%2Fhoot", {.isCutShort = true});

    for (const char* id : {"unknownType", "lostPicture", "oddName", "noName", "escapingName", "cutShort", "absent", "",
                           ".", "..", "../cloud", "/"}) {
        EXPECT_FALSE(Download({id, "good"})) << id;
        EXPECT_THAT(FilesIn("Extra"), testing::ElementsAre("good/Task_good_EN.data")) << id;
    }
    // Ids such as .. and ../cloud lead out of the level folder, and trying them must not have cost
    // the cloud its database.
    EXPECT_TRUE(fs::exists(options.CloudFolder() / "cloud.sqlite"));
}

TEST_F(Downloads, AMediaLineEndsALevelWhoseLastFileWasTriedAndNoOther) {
    // The level's question names nothing, its one title a picture, its one answer a sound.
    PublishLevel("1", "Image", "_image_owl");
    Start();
    const Owner listener;
    std::vector<std::string> lines;
    Log::Written.Subscribe(listener, [&](LogType, const std::string& line) {
        if (line.starts_with("Content for Task")) lines.push_back(line);
    });
    FastDownloader fast;
    RoutineHandle run;
    // Both ways of downloading must log by the same rule, so every case runs each of them, the
    // storage plugin first.
    const std::function<void()> paths[] = {
        [&] { Download({"1"}); },
        [&] {
            run.Start(fast.DownloadBatch({TaskInfo::For(1, LocalizationType::EN)}, "EN"));
            player->WaitUntil([&] { return !run.IsRunning(); });
        },
    };
    const struct {
        const char* lost;
        std::vector<std::string> lines;
    } cases[] = {
        {"", {"Content for Task1 downloaded True", "Content for Task1 downloadedFast True"}},
        {"hoot.mp3", {"Content for Task1 downloaded False", "Content for Task1 downloadedFast False"}},
        {"owl.jpg", {}},
    };
    for (const auto& [lost, expected] : cases) {
        SCOPED_TRACE(lost);
        // The fault of the previous case would otherwise still be active in a case that loses
        // nothing.
        Mend();
        if (*lost) Break(lost, {.status = 404});
        for (const auto& path : paths) {
            // Stored files are not fetched again, so without this the second way would have
            // nothing to download.
            LevelCache::DeleteDirectory(LevelCache::GetPathToExtraFolderInPersistentDataPath());
            path();
        }
        EXPECT_EQ(lines, expected);
        lines.clear();
    }
}

TEST_F(Downloads, ANearlyFullDiskGetsNoNewLevelAndOneThatCannotTellItsSpaceIsTried) {
    PublishLevel("1", "Text", "owl");
    Start();
    // Shifting by 20 turns megabytes into bytes: 30 gives 31457280, which is just enough, and 29
    // is refused. The refused size comes last, because its message must still be open for the text
    // check after the loop.
    for (const int megabytes : {-1, 30, 29}) {  // a negative size makes the probe fail
        LevelCache::DeleteDirectory(LevelCache::GetPathToExtraFolderInPersistentDataPath());
        player->game.adapters->device.simulatedFreeBytes = int64_t{megabytes} << 20;
        EXPECT_EQ(Download({"1"}), megabytes != 29) << megabytes << " MB";
        EXPECT_EQ(player->Sees("MessageView"), megabytes == 29) << megabytes << " MB";
    }
    player->Wait(0.5);  // until its text has faded in
    EXPECT_TRUE(player->Reads("Your device is almost full."));
    EXPECT_THAT(player->Errors(),
                testing::Contains("DiskUtils.GetAvailableSpaceAndroid failed: the disk does not answer"));
}

TEST_F(Downloads, RemoteContentFollowsItsMapPastAFailedBatch) {
    std::vector<std::string> files;
    for (int number = 10; number < 55; ++number)
        Publish("Content/" + files.emplace_back(fmt::format("{0}.mp4", number)), "video");
    // The second batch fails, or is answered without its list, which the log still counts, as nothing.
    for (const auto& [fault, countedAsNothing] :
         {std::pair{Network::Fault{.status = kHttpServerError}, 0},
          {Network::Fault{.status = kHttpOk, .body = R"({"expiresIn": 60})"}, 1}}) {
        Quit();
        // Files left by the first pass would hide what the second one fails to fetch.
        fs::remove_all(options.dataFolder / "Content");
        LaunchWithContent(files);
        std::vector<std::string> lines;
        const Owner listener;
        Log::Written.Subscribe(listener, [&](LogType, const std::string& line) { lines.push_back(line); });
        // The encoded comma matches the request for a list of links, not the one for the file
        // itself. Of the 45 files, 10 to 29 form the first batch, 30 to 49 the second and 50 to 54
        // the third, so losing the second leaves 20 + 5 = 25.
        Break("Content%2F30.mp4%2C", fault);
        player->Wait(15);
        EXPECT_EQ(FilesIn("Content").size(), 25u) << fault.status;
        EXPECT_THAT(player->Errors(), testing::Contains("[R2] Failed to get presigned URLs for batch 2"));
        EXPECT_EQ(std::ranges::count(lines, "[R2] Got  presigned URLs"), countedAsNothing) << fault.status;
    }

    LaunchWithContent({"10.mp4", "absent.mp4", "31.mp4", "32.mp4"});
    // This matches the transfer of one file and not the request for links, so its neighbours still
    // arrive.
    Break("/objects/Content%2F31", {.isCutShort = true});
    player->Wait(15);
    EXPECT_THAT(FilesIn("Content"), testing::ElementsAre("10.mp4", "32.mp4"));

    // Both are copied while the game still runs, and the log is searched after it has quit.
    const std::string token = FirebaseAuthenticationPlugin::Instance->AuthToken;
    const std::string key = Settings::Text("cloud.prod.apiKey");
    Quit();
    for (const std::string& secret : {token, key, std::string("signature")})
        EXPECT_FALSE(Contains(LogText(), secret)) << secret;
}

TEST_F(Downloads, TheLinkServiceCannotChooseWhereAFileGoes) {
    LaunchWithContent({"intro.mp4", "../mapped.mp4"});
    Json links = Json::array();
    // Of the four names only intro.mp4 was asked for and also stays inside the folder.
    // ../mapped.mp4 is in the map but leads out of it.
    for (const char* name : {"../escaped.mp4", "../mapped.mp4", "unasked.mp4", "intro.mp4"})
        links.push_back({{"filename", name}, {"url", Settings::Text("cloud.embeddedUrl") + "/hotspot-detect.html"}});
    Break("/links/", {.status = kHttpOk, .body = Json{{"files", links}}.dump()});
    player->Wait(10);
    // Searches the whole data folder, so a file that landed beside Content would be counted too.
    EXPECT_THAT(FilesIn(""), testing::Contains(testing::EndsWith(".mp4")).Times(1));
    EXPECT_THAT(FilesIn("Content"), testing::ElementsAre("intro.mp4"));
}

}  // namespace
}  // namespace lumarix
