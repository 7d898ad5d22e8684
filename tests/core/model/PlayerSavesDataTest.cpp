/*
 * Checks the player's record on its way from JSON text to a usable object and back. FromJson reads
 * a record as it was stored, MigrateSaves then lifts it to version 31 and completes its lists, and
 * ToJson writes it out again. Dates inside the record are texts made by StoredDate, so its format
 * is checked first. The migration takes the present moment as an argument, which lets the tests
 * fix it.
 */
#include <gtest/gtest.h>

#include "core/model/PlayerSavesData.h"
#include "core/model/SavesMigration.h"
#include "core/model/StoredDate.h"

namespace lumarix {
namespace {

using namespace std::chrono;
using namespace std::chrono_literals;

constexpr Instant kNow = sys_days{2026y / December / 26} + 12h;

// Goes through both steps in their order: the migration decides by the SavesVersion that was read.
// FromJson alone is used where the text itself is under test.
PlayerSavesData Load(std::string_view json) {
    PlayerSavesData saves = PlayerSavesData::FromJson(json);
    MigrateSaves(saves, kNow);
    return saves;
}

TEST(StoredDate, CountsTicksFromTheYearOneAndMarksItsKind) {
    const Instant unixEpoch{};
    // The epoch is 621355968000000000 ticks of 100 ns after the start of the year one. Adding 2^62
    // marks it as UTC; for a local date the top bit is set instead, which is the sign, so the text
    // turns negative.
    EXPECT_EQ(StoredDate::Utc(unixEpoch), "5233041986427387904");
    EXPECT_EQ(StoredDate::Local(unixEpoch), "-8602016068854775808");
    for (const std::string& text : {StoredDate::Utc(kNow), StoredDate::Local(kNow)})
        EXPECT_EQ(StoredDate::Parse(text), kNow);
    // A minus sign alone does not rule a text out, since local dates have one. The last text is
    // too large for 64 bits.
    for (const char* text : {"", "soon", "12x", "-1", "99999999999999999999"})
        EXPECT_FALSE(StoredDate::Parse(text)) << text;
}

TEST(PlayerSavesData, IsWrittenCompactlyInOrderAndReadBackWhole) {
    PlayerSavesData saves = PlayerSavesData::Fresh(Instant{});
    saves.RegistrationDisplayName = "Ζωή \"花\"";
    // This is 1/32, which a double holds exactly, so the comparison at the end does not depend on
    // rounding.
    saves.UserValue = 0.03125;
    // Here 12 goes in before 3, and below Task_9 before Task_1: the JSON must keep the order of
    // insertion, not sort the keys.
    saves.CalendarEventsCompletedState[12] = kCalendarEventCupWon;
    saves.CalendarEventsCompletedState[3] = kCalendarEventStarted;
    for (const char* name : {"Task_9_EN", "Task_1_EN"}) saves.Cards[name] = CardModelData(name);
    saves.Cards["Task_9_EN"].IsRoundComplete.assign(kRoundsPerLevel, 1);

    const std::string json = saves.ToJson();
    for (const char* piece : {
             R"({"SavesVersion":31,"Timestamp":-1,"InstallDate":"5233041986427387904",)",
             R"("SessionCounter":0,"UserId":null,)",
             R"("Coins":10,"Hints":3,"Cards":{"Task_9_EN":{"Name":"Task_9_EN","Hearts":0,"IsLucrative":true,)",
             R"("IsRoundComplete":[1,1,1,1,1,1,1,1,1],"Progress":1.0},"Task_1_EN":{)",
             R"("CalendarEventsCompletedState":{"12":2,"3":0},)",
             R"("RegistrationIsOnceAppleConnected":false})",
         })
        EXPECT_NE(json.find(piece), std::string::npos) << piece;
    EXPECT_TRUE(PlayerSavesData::FromJson(json) == saves);
}

TEST(PlayerSavesData, MissingListsGetTheirSizeWhileMissingNumbersStayZero) {
    // The coins stay 0 even without a version, so such a record is not treated like one of version
    // 1, whose coins are reset to 10.
    for (const std::string version : {"", R"("SavesVersion":30,)", R"("SavesVersion":31,)"}) {
        const PlayerSavesData saves = Load(
            "{" + version +
            R"("Unknown":[{}],"Events":[4],"EventsIsOpen":null,"Cards":{"a":null,"b":{"IsRoundComplete":[1,1,1]}}})");
        EXPECT_EQ(saves.SavesVersion, 31);
        EXPECT_EQ(saves.Coins, 0);
        EXPECT_EQ(saves.Events.size(), 36u);
        EXPECT_EQ(saves.Events[0], 4);
        EXPECT_EQ(saves.EventsIsOpen.size(), 36u);
        EXPECT_EQ(saves.CalendarEventLevelIsComplete.size(), 50u);
        EXPECT_EQ(saves.Cards.Find("a")->Name, "a");
        // The list held three entries, all done, yet the progress is 3 of 9 rounds: it is measured
        // against the full level and not against what was stored.
        EXPECT_DOUBLE_EQ(saves.Cards.Find("b")->Progress(), 1.0 / 3);
    }
}

TEST(PlayerSavesData, RefusesWhatIsNoRecord) {
    // Nesting this deep must end in an exception; a parser that called itself for each bracket
    // without a limit would exhaust the stack.
    const std::string bottomless(100'000, '[');
    for (const char* text : {"", "null", "[]", "{", R"({"Coins":"many"})", R"({"Coins":2147483648})", R"({"Cards":[]})",
                             R"({"CalendarEventsCompletedState":{"x":1}})", bottomless.c_str()})
        EXPECT_THROW(PlayerSavesData::FromJson(text), std::runtime_error) << std::string_view(text).substr(0, 50);
}

// All cases load the same record and differ in its version, so a changed value shows which steps
// ran. Version 13 loses its coins and card while 14 keeps them, and 27 has its energy refilled
// from 2 to 10 while 28 does not. The last case keeps its session counter too.
TEST(SavesMigration, ARecordClimbsOnlyThroughTheLaterFormats) {
    struct Case {
        int version, coins, cards, socialEntries, energy, sessions;
    };
    for (const Case expected : {Case{1, 10, 0, 6, 10, 0},
                                {13, 10, 0, 5, 10, 0},
                                {14, 70, 1, 5, 10, 0},
                                {27, 70, 1, 5, 10, 0},
                                {28, 70, 1, 5, 2, 0},
                                {30, 70, 1, 5, 2, 8}}) {
        SCOPED_TRACE(expected.version);
        const PlayerSavesData saves = Load(R"({"SavesVersion":)" + std::to_string(expected.version) +
                                           R"(,"Coins":70,"Cards":{"a":{}},"SocialSubscriptionsState":[1,0,0,0],)"
                                           R"("Energy":2,"SessionCounter":8})");
        EXPECT_EQ(saves.SavesVersion, 31);
        EXPECT_EQ(saves.Coins, expected.coins);
        EXPECT_EQ(std::ssize(saves.Cards), expected.cards);
        EXPECT_EQ(std::ssize(saves.SocialSubscriptionsState), expected.socialEntries);
        EXPECT_EQ(saves.Energy, expected.energy);
        EXPECT_EQ(saves.SessionCounter, expected.sessions);
        EXPECT_EQ(saves.InstallDate, expected.version <= 21 ? StoredDate::Utc(kNow) : "");
    }
}

TEST(SavesMigration, CategoriesPlayedBeforeTheyHadLocksStayOpen) {
    const PlayerSavesData saves =
        Load(R"({"SavesVersion":18,"Events":[2,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,3],"EventsIsComplete":[0,0,1]})");
    // Index 0 opens through its progress and index 2 through its completion. The 3 that ends the
    // Events list is progress too, but its category is expected to stay closed.
    std::vector<int> open(36);
    open[0] = open[2] = 1;
    EXPECT_EQ(saves.EventsIsOpen, open);
}

}  // namespace
}  // namespace lumarix
