/*
 * Settles which of two saved records survives a sync, and what is accepted as a cloud copy in the
 * first place. Raw text is first read into a copy, which ends as a usable record, as too new, or
 * as neither; a usable one is weighed against the local record by time and number of cards; and an
 * adopted one still takes a few switches from the device.
 */
#include <gtest/gtest.h>

#include "engine/Json.h"
#include "services/saves/SyncRule.h"

namespace lumarix {
namespace {

PlayerSavesData RecordWith(int64_t timestamp, int cards) {
    PlayerSavesData record = PlayerSavesData::Fresh({});
    record.Timestamp = timestamp;
    // Naming a key is enough to add an empty card.
    for (int card = 0; card < cards; ++card) record.Cards[std::to_string(card)];
    return record;
}

TEST(SyncRule, TheLaterOrFullerRecordWinsUnlessTheCloudIsForced) {
    using enum SyncAction;
    const PlayerSavesData local = RecordWith(100, 2);
    // The local record has time 100 and 2 cards. More cards win even with an older time, as in 99
    // with 3. At equal times with no more cards nothing is done, so a cloud record with fewer is
    // not overwritten.
    const std::tuple<bool, int64_t, int, SyncAction> cases[] = {
        {true, -1, 0, Adopt},   {false, 101, 0, Adopt}, {false, 99, 3, Adopt},    {false, 100, 3, Adopt},
        {false, 99, 2, Upload}, {false, -1, 1, Upload}, {false, 100, 2, Nothing}, {false, 100, 1, Nothing}};
    for (const auto& [isForced, timestamp, cards, action] : cases)
        EXPECT_EQ(DecideSync(local, RecordWith(timestamp, cards), isForced), action) << timestamp << ", " << cards;
}

TEST(SyncRule, AnOlderCopyIsMigratedAndADamagedOneRepaired) {
    for (const int version : {kCurrentSavesVersion - 1, kCurrentSavesVersion}) {
        // The null list stands for the damage: it must come back with one entry for each category,
        // and the coins beside it must be kept.
        const Json file = {{"SavesVersion", version}, {"Coins", 77}, {"Events", nullptr}};
        const PlayerSavesData record = CloudCopy::Read(file.dump(), {}).record.value();
        EXPECT_EQ(record.SavesVersion, kCurrentSavesVersion);
        EXPECT_EQ(record.Coins, 77);
        EXPECT_EQ(std::ssize(record.Events), kCategoryCount);
    }
}

TEST(SyncRule, ALaterFormatIsNotMistakenForRubbish) {
    // The coins have a shape this format can't read, so the version has to decide before the rest
    // is looked at.
    EXPECT_TRUE(CloudCopy::Read(R"({"SavesVersion": 32, "Coins": {"gold": 5}})", {}).isTooNew);
    for (const char* rubbish : {"", "null", "[]", "{}", R"({"SavesVersion": 31, "Cards)"}) {
        const CloudCopy copy = CloudCopy::Read(rubbish, {});
        EXPECT_FALSE(copy.isTooNew || copy.record) << rubbish;
    }
}

TEST(SyncRule, AnAdoptedRecordLeavesTheDeviceItsOwnDeveloperSwitches) {
    PlayerSavesData cloud = RecordWith(100, 3);
    cloud.Coins = 900;
    PlayerSavesData local = RecordWith(50, 1);
    int value = 0;
    for (const auto developerSwitch : {&PlayerSavesData::TestModeDebug, &PlayerSavesData::TestSchemeDebug,
                                       &PlayerSavesData::ShowFPSDebug, &PlayerSavesData::AnalyticsDebug}) {
        cloud.*developerSwitch = 7;
        // The device gets 1 to 4 and the cloud 7 throughout, so a switch taken from the cloud or
        // from its neighbour shows up.
        local.*developerSwitch = ++value;
    }
    const PlayerSavesData adopted = Adopted(cloud, local);
    EXPECT_EQ(adopted.Coins, 900);
    EXPECT_EQ(adopted.Cards.size(), 3u);
    EXPECT_EQ(std::tuple(adopted.TestModeDebug, adopted.TestSchemeDebug, adopted.ShowFPSDebug, adopted.AnalyticsDebug),
              std::tuple(1, 2, 3, 4));
}

}  // namespace
}  // namespace lumarix
