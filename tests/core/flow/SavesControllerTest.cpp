/*
 * Plays through the game and checks when a changed record reaches the store and the disk: gathered
 * into a deferred write, written at once on request, and kept through a kill, a restart, a pause
 * or a quit. The tests compare up to three copies: Record() is the one in play,
 * SaveSystem::LoadPlayer() reads the store, and LeftByAKill() reads the preferences file itself.
 * Changes go in through SavesController or straight into Record(), and player then runs the frames
 * in which deferred writes happen. The openssl helpers check the stored format from outside the
 * game's own cipher.
 */
#include <QProcess>
#include <climits>

#include "core/flow/GameManager.h"
#include "core/flow/SavesController.h"
#include "core/model/SPlayerPrefs.h"
#include "core/model/SaveSystem.h"
#include "engine/Files.h"
#include "engine/Json.h"
#include "engine/Log.h"
#include "engine/Strings.h"
#include "journeys/Journey.h"
#include "platform/Preferences.h"
#include "platform/Settings.h"

namespace lumarix {
namespace {

using testing::Contains;
using testing::StartsWith;

/// The openssl command line with the record's own key and vector: from Base64 to UTF-16 text, or back.
std::string Openssl(bool isDeciphering, const std::string& input) {
    // Single DES sits in the legacy provider, and naming any provider stops the default one from
    // loading by itself, so both are named. With -A the Base64 is one unbroken line in both
    // directions.
    QStringList arguments{"enc", "-des-cbc", "-provider", "legacy", "-provider", "default", "-a", "-A"};
    // With -K and -iv given as hex digits, openssl derives nothing from a password and puts no
    // salt header before the text.
    arguments << "-K" << QString::fromStdString(Settings::Text("saves.key"));
    arguments << "-iv" << QString::fromStdString(Settings::Text("saves.iv"));
    if (isDeciphering) arguments << "-d";
    QProcess openssl;
    openssl.start("openssl", arguments);
    openssl.write(input.data(), static_cast<qint64>(input.size()));
    // openssl reads until its input ends; with the channel left open it would go on waiting, and
    // so would waitForFinished.
    openssl.closeWriteChannel();
    EXPECT_TRUE(openssl.waitForFinished());
    EXPECT_EQ(openssl.exitCode(), 0) << openssl.readAllStandardError().toStdString();
    return openssl.readAllStandardOutput().toStdString();
}

std::string Utf16(const std::string& text) {
    const QString wide = QString::fromStdString(text);
    // size() counts UTF-16 units, not characters: the owl is a surrogate pair, so it takes 2 units
    // and 4 bytes. The bytes keep the machine's order, and no byte order mark is added.
    return {reinterpret_cast<const char*>(wide.utf16()), static_cast<size_t>(wide.size()) * sizeof(char16_t)};
}

std::string FromUtf16(const std::string& bytes) {
    return QString::fromUtf16(reinterpret_cast<const char16_t*>(bytes.data()), std::ssize(bytes) / 2).toStdString();
}

std::vector<std::string> FirstCards(const PlayerSavesData& record, size_t count) {
    std::vector<std::string> names;
    // The names come in the map's own order, unsorted, because the cipher test checks that this
    // order survives storing.
    for (const auto& [name, card] : record.Cards)
        if (names.size() < count) names.push_back(name);
    return names;
}

class Saves : public Journey {
protected:
    static int StoredCoins() { return SaveSystem::LoadPlayer().value().Coins; }
    // The store knows the entry only by this hash, so tests that bypass SPlayerPrefs and go to
    // Preferences or the file need it.
    static std::string EntryName() { return SPlayerPrefs::Md5(SaveSystem::savesKey); }

    /// What a kill at this moment would leave: the record in the preferences file as it stands on the disk.
    std::optional<PlayerSavesData> LeftByAKill() const {
        // A missing file reads as an empty object and so counts as no record, just like a file
        // without the entry.
        const Json stored = Json::parse(ReadFile(options.dataFolder / "preferences.json").value_or("{}"));
        if (!stored.contains(EntryName())) return std::nullopt;
        return PlayerSavesData::FromJson(SPlayerPrefs::Decrypt(stored[EntryName()].get<std::string>()));
    }

    /// Leaves a deferred save enciphered on the worker, but not yet in the store.
    void BeginDeferredWrite() {
        const std::int64_t before = Record().Timestamp;
        SavesController::AddCoins(1);
        // The new timestamp shows that the deferred save has set off. Waiting for a fixed time
        // instead could run past the moment at which the result is stored.
        ASSERT_TRUE(player->WaitUntil([before] { return Record().Timestamp != before; }));
        // The store must still lack the new coin, or the write has already landed and the caller
        // would test nothing.
        ASSERT_NE(StoredCoins(), Record().Coins);
    }
};

TEST_F(Saves, TheChangesOfHalfASecondMakeOneWrite) {
    StartOnMap(RecordAfter(4));
    const int coins = StoredCoins();
    for (int frame = 0; frame < 28; ++frame) {
        SavesController::AddCoins(1);
        player->Wait(kFixedStep);
    }
    EXPECT_EQ(StoredCoins(), coins);
    // The delay runs from the first change, not the last: 0.1 s after the 28th coin all 28 are
    // stored, which a delay restarted by each coin would not allow.
    player->Wait(0.1);
    EXPECT_EQ(StoredCoins(), coins + 28);
}

TEST_F(Saves, AWriteOnItsWayUndoesNeitherANewerSaveNorADeletion) {
    StartOnMap(RecordAfter(4));
    BeginDeferredWrite();
    // The write on the worker carries the old number of coins. The immediate save overtakes it,
    // and the second of waiting gives the late result time to arrive and be dropped.
    Record().Coins = 500;
    SavesController::SavePlayerData(true);
    player->Wait(1);
    EXPECT_EQ(StoredCoins(), 500);

    BeginDeferredWrite();
    // Now there is both a write on its way and a newer change waiting for its own; neither may
    // bring the deleted entry back.
    SavesController::AddCoins(1);
    SavesController::DeletePlayerData();
    player->Wait(1);
    EXPECT_FALSE(SPlayerPrefs::HasKey(SaveSystem::savesKey));
}

// A new player's id is given to the advertising, attribution and crash services while the loading screen still shows,
// so a kill must not lose it; nor the first language, nor the card of the first level.
TEST_F(Saves, AKillAtAnyMomentOfAFirstStartOrALevelLosesNoChangeOlderThanItsSaveDelay) {
    struct Watched {
        std::string userId;
        int sessions;
        std::string language;
        CardMap cards;
        bool operator==(const Watched&) const = default;
    };
    const auto watch = [](const PlayerSavesData& record) {
        return Watched{record.UserId, record.SessionCounter, record.Loc, record.Cards};
    };
    constexpr double kDelay = 0.5 + 3 * kFixedStep;  // a deferred save, and the worker's two frames to the disk
    std::vector<std::pair<double, Watched>> history;
    double time = 0;
    int moments = 0;
    std::optional<double> firstLoss;
    const std::filesystem::path killed = folder.filePath("killed").toStdString();

    Launch();
    // The frames that player runs from here on, in waits and taps alike, each end with a look at
    // what a kill would leave.
    player->runFrame = [&] {
        player->game.engine.Step();
        history.emplace_back(time += kFixedStep, watch(Record()));
        // Finds the first state too young to be due on the disk; the one before it is the newest
        // that must have arrived. With states at 1.0, 1.2 and 1.6 s and a delay of 0.55 s, a kill
        // at 2.0 s may leave the second or the third, but the first is a loss. The state just
        // added is always too young, so due is never end().
        const auto due = std::ranges::find_if(history, [&](const auto& held) { return held.first > time - kDelay; });
        if (due == history.begin()) return;
        ++moments;
        const std::optional<PlayerSavesData> stored = LeftByAKill();
        // No record on the disk matches no state, so it counts as a loss once a state is due.
        const auto isStored = [&](const auto& held) { return stored && held.second == watch(*stored); };
        if (!firstLoss && std::none_of(std::prev(due), history.end(), isStored)) firstLoss = time;
        // time is a sum of steps and need not hit 1 exactly; half a step of tolerance picks the
        // frame nearest to it.
        if (std::abs(time - 1) > kFixedStep / 2) return;
        EXPECT_TRUE(player->Sees("LoadingView"));
        std::filesystem::copy(options.dataFolder, killed, std::filesystem::copy_options::recursive);
    };
    WaitFor("SelectLanguageView");
    ASSERT_FALSE(Record().UserId.empty());
    ASSERT_EQ(Record().Loc, "EN");
    player->TapWhenReady("LanguageButton.OnLanguageButtonClicked:6");
    player->Tap("SelectLanguageView.OnPlayButtonClicked");
    WaitFor("GameView");
    player->Wait(2);
    const int hearts = Record().Cards.begin()->second.Hearts;
    player->Pair(false);
    player->Wait(1);
    Answer(2);
    player->Wait(1);
    EXPECT_NE(Record().Loc, "EN");
    EXPECT_NE(Record().Cards.begin()->second.Hearts, hearts) << "the wrong pair cost the card a life";
    // Guards against a run in which too few frames were compared for the next check to mean much.
    EXPECT_GT(moments, 600);
    EXPECT_FALSE(firstLoss) << "a kill at " << firstLoss.value_or(0) << " s finds a record older than its saves' delay";

    const std::string userId = Record().UserId;
    Quit();
    // The folder is switched only after Quit, so that whatever the quit writes goes to the old one
    // and the copy stays as the kill left it.
    options.dataFolder = killed;
    options.seed = 2;  // or a new id would be the same as the lost one
    Launch();
    player->Wait(1);
    EXPECT_EQ(std::tie(Record().UserId, Record().SessionCounter), std::tuple(userId, 2))
        << "a start killed on its loading screen keeps the new player's id";
}

TEST_F(Saves, AFailedDeferredWriteIsLoggedAndLeavesTheEntryAsItWas) {
    StartOnMap(RecordAfter(4));
    // This is the enciphered text itself, so the comparison below shows that the store went back
    // to, or never left, the very same entry.
    const std::string stored = Preferences::Instance->Get(EntryName()).value();
    const std::filesystem::path file = options.dataFolder / "preferences.json";
    std::filesystem::remove(file);
    std::filesystem::create_directory(file);  // which no file can replace
    SavesController::AddCoins(1);
    player->Wait(1);
    EXPECT_THAT(player->Errors(), Contains("SetStringInternal: the preferences could not be written"));
    EXPECT_EQ(Preferences::Instance->Get(EntryName()), stored);

    std::filesystem::remove(file);
    SavesController::AddCoins(1);
    player->Wait(1);
    // The second change carries the coin of the failed write along, since the whole record is
    // stored each time.
    EXPECT_EQ(StoredCoins(), Record().Coins);
}

TEST_F(Saves, APendingChangeSurvivesARestartAndAQuit) {
    StartOnMap(RecordAfter(4));
    SavesController::AddHints(10);
    GameManager::Instance->RestartApp();
    WaitUntilLoaded();
    SavesController::AddHints(100);
    Launch();
    // 3 hints from the record, 10 added before the restart and 100 before the quit.
    EXPECT_EQ(Record().Hints, 113);

    // So does a write on its way, though nothing has changed since it set off.
    WaitUntilLoaded();
    BeginDeferredWrite();
    GameManager::Instance->RestartApp();
    // Nothing waits here: RestartApp itself has to bring the store up to date before it returns.
    EXPECT_EQ(StoredCoins(), Record().Coins);
    WaitUntilLoaded();
    BeginDeferredWrite();
    const int coins = Record().Coins;
    Launch();
    EXPECT_EQ(Record().Coins, coins);
}

TEST_F(Saves, AStartWritesItsRecordAtMostTwiceEvenWithManyCardsAndAQuitThatChangesNothingWritesNothing) {
    PlayerSavesData old = RecordAfter(4);
    old.SavesVersion = 27;
    PlayerSavesData many = RecordAfter(4);
    // The names run from Task_100000_EN to Task_109999_EN, and their number makes the record slow
    // to write.
    for (int card = 0; card < 10'000; ++card) {
        CardModelData won(fmt::format("Task_{0}_EN", 100'000 + card));
        won.IsRoundComplete.assign(kRoundsPerLevel, 1);
        many.Cards[won.Name] = won;
    }
    const std::tuple<std::string, PlayerSavesData, bool> cases[] = {
        {"an old record", old, false}, {"entering an event", RecordAfter(45), true}, {"10,000 cards", many, true}};
    for (const auto& [who, record, startsAnEvent] : cases) {
        Give(record);
        Launch();
        const Owner listening;
        int writes = 0;
        // Each write is counted by its log line, so this text has to match the logged one exactly.
        Log::Written.Subscribe(listening, [&](LogType, const std::string& line) { writes += line == "Saves Saved."; });
        WaitUntilLoaded();
        player->Wait(1);
        EXPECT_LE(writes, 2) << who;
        EXPECT_EQ(Record().CalendarEventActiveId > 0, startsAnEvent) << who;
        EXPECT_TRUE(SaveSystem::LoadPlayer().value() == Record()) << who << ": the stored record is the one in play";

        player->game.SetPaused(true);
        player->game.SetPaused(false);
        // Starts the count again, so that only writes made by the quit are seen.
        writes = 0;
        Quit();
        EXPECT_EQ(writes, 0) << who << ": the pause has stored all there was";
    }
    Start();
    Record().Coins = 321;
    SavesController::SavePlayerData(true);
    player->Wait(kFixedStep);
    EXPECT_EQ(StoredCoins(), 321) << "an immediate save is stored in the frame it was asked for";
}

// A start holds its saves back for a few seconds; whatever cuts it short must find them on the disk.
TEST_F(Saves, AChangeInTheMiddleOfAStartSurvivesARestartAPauseAndAQuit) {
    const std::vector<std::pair<std::string, std::function<void()>>> cuts{
        {"restart",
         [this] {
             GameManager::Instance->RestartApp();
             WaitUntilLoaded();
         }},
        {"pause", [this] { player->game.SetPaused(true); }},
        {"quit", [this] { Launch(); }},
    };
    for (const auto& [cut, cutShort] : cuts) {
        Give(RecordAfter(4));
        Launch();
        player->Wait(0.3);
        // If the start were already over, its holding back of saves would not be put to the test.
        ASSERT_FALSE(GameManager::Instance->isAllLoaded);
        SavesController::AddHints(10);
        // Even an immediate save is held back during a start, so it is the cut that must write it.
        SavesController::SavePlayerData(true);
        cutShort();
        EXPECT_EQ(SaveSystem::LoadPlayer().value().Hints, RecordAfter(4).Hints + 10) << cut;
    }
}

TEST_F(Saves, AnUnreadableRecordIsKeptAsideBeforeAFreshOneReplacesIt) {
    // The first text is cut off in the middle, the second is valid JSON but not a record. The copy
    // from the first round is still there in the second, which therefore takes the next free
    // suffix.
    for (const auto& [text, suffix] : {std::pair{"{\"Coins\": 9", ".unreadable"}, {"null", ".unreadable2"}}) {
        options.record = text;
        Launch();
        EXPECT_THAT(player->Errors(), Contains(StartsWith("Can't deserialize saves: ")));
        EXPECT_EQ(SPlayerPrefs::Decrypt(Preferences::Instance->Get(EntryName() + suffix).value()), text);
        EXPECT_EQ(SaveSystem::LoadPlayer()->Timestamp, -1);
    }

    Preferences::Instance->Set(EntryName(), "not Base64!");
    EXPECT_FALSE(SaveSystem::LoadPlayer());
    EXPECT_THAT(player->Errors(), Contains(StartsWith("GetString decrypt error: ")));
    // Text that can't be deciphered is kept as it stands, so it is compared without Decrypt,
    // unlike the copies above.
    EXPECT_EQ(Preferences::Instance->Get(EntryName() + ".unreadable3"), "not Base64!");
}

TEST_F(Saves, TheOpensslCommandLineReadsTheStoredRecordAndEnciphersOneThatTheGameReads) {
    PlayerSavesData record = RecordAfter(4);
    record.RegistrationDisplayName = "Ἑλένη Ярина 日本語 🦉";
    // The order is deliberately unsorted: a store that sorted its keys would give 1, 2, 3, 4 and
    // be found out.
    const std::vector<std::string> order = {"Task_3_EN", "Task_1_EN", "Task_4_EN", "Task_2_EN"};
    CardMap shuffled;
    for (const std::string& name : order) shuffled[name] = *record.Cards.Find(name);
    record.Cards = shuffled;
    StartOnMap(record);
    SavesController::SavePlayerData(true);

    const std::string entry = EntryName();
    const PlayerSavesData stored =
        PlayerSavesData::FromJson(FromUtf16(Openssl(true, Preferences::Instance->Get(entry).value())));
    EXPECT_EQ(stored.RegistrationDisplayName, record.RegistrationDisplayName);
    EXPECT_EQ(FirstCards(stored, order.size()), order);
    EXPECT_TRUE(stored == Record());

    record.RegistrationDisplayName = "Øyvind 한국어 Ζωή";
    record.Coins = 777;
    const std::string enciphered = Trim(Openssl(false, Utf16(record.ToJson())));
    // The game has to be closed before its file is edited, or its own next write could replace the
    // entry.
    Quit();
    const std::filesystem::path file = options.dataFolder / "preferences.json";
    Json preferences = Json::parse(ReadFile(file).value());
    preferences[entry] = enciphered;
    ASSERT_TRUE(WriteFile(file, preferences.dump()));
    Start();
    EXPECT_EQ(Record().RegistrationDisplayName, record.RegistrationDisplayName);
    EXPECT_EQ(Record().Coins, 777);
    EXPECT_EQ(FirstCards(Record(), order.size()), order);
}

TEST_F(Saves, TheEntryIsNamedAfterSaltAndDeviceAndAnOldRecordInItIsMigrated) {
    Configure(R"({"saves": {"salt": "abcdefghijklmnopqrstuvwx"}, "device": {"id": "phone-1"}})");
    options.record = R"({"SavesVersion": 27, "Coins": 70})";
    Start();
    EXPECT_TRUE(Preferences::Instance->Get("21d635c8baace9c4b43d14df15efe56e")) << "the MD5 of key, salt and device id";
    const PlayerSavesData stored = SaveSystem::LoadPlayer().value();
    // The old record names no energy, so the 10 is filled in on the way from version 27 to 31.
    EXPECT_EQ(std::tie(stored.SavesVersion, stored.Coins, stored.Energy), std::tuple(31, 70, 10));
}

TEST_F(Saves, AmountsNeitherGoNegativeNorOverflow) {
    StartOnMap(RecordAfter(4));
    SavesController::RemoveCoins(25, RewardType::hint);
    EXPECT_EQ(Record().Coins, 0);
    EXPECT_THAT(Sent("analytics"), Contains("coin_spend"));

    // With hints already in the record, both this sum and the total with the premium hints would
    // pass INT_MAX; each has to stop there instead of wrapping round.
    SavesController::AddHints(INT_MAX);
    SavesController::SetPremiumHints(5);
    EXPECT_EQ(GameManager::Instance->GetCountOfHints(), INT_MAX);

    SavesController::AddExtraHearts(2);
    // A negative amount is ignored: the 2 hearts stay, rather than falling to 0 or -1.
    SavesController::AddExtraHearts(-3);
    EXPECT_EQ(Record().ExtraHearts, 2);
}

}  // namespace
}  // namespace lumarix
