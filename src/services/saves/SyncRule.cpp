/*
 * Reads the cloud's file into a record and decides which of two records should win. Read checks
 * for a later format first, then parses, migrates and repairs, and turns exceptions into an error
 * text. DecideSync and Adopted only work on the records they are given.
 */
#include "services/saves/SyncRule.h"

#include "core/model/SavesMigration.h"
#include "engine/Json.h"

namespace lumarix {
namespace {

/// Read by itself, since the rest of a later format need not fit today's record.
bool HasLaterFormat(const std::string& text) {
    // The last argument turns exceptions off, so broken text counts as not later and is left for
    // Read to report.
    const Json json = Json::parse(text, nullptr, false);
    const auto version = json.find("SavesVersion");
    return version != json.end() && version->is_number() && *version > kCurrentSavesVersion;
}

}  // namespace

CloudCopy CloudCopy::Read(const std::string& text, Instant now) {
    if (HasLaterFormat(text)) return {.isTooNew = true};
    try {
        PlayerSavesData record = PlayerSavesData::FromJson(text);
        if (record.SavesVersion <= 0) return {.error = "It names no format version"};
        MigrateSaves(record, now);
        record.Repair();
        return {.record = std::move(record)};
    } catch (const std::exception& error) {
        return {.error = error.what()};
    }
}

SyncAction DecideSync(const PlayerSavesData& local, const PlayerSavesData& cloud, bool isForced) {
    // More cards win over a later time: local time 200 with 10 cards against cloud time 150 with
    // 12 gives Adopt. With 10 cards on both sides the same times give Upload, and equal times give
    // Nothing.
    if (isForced || cloud.Timestamp > local.Timestamp || cloud.Cards.size() > local.Cards.size())
        return SyncAction::Adopt;
    return local.Timestamp > cloud.Timestamp ? SyncAction::Upload : SyncAction::Nothing;
}

PlayerSavesData Adopted(PlayerSavesData cloud, const PlayerSavesData& local) {
    for (const auto developerSwitch : {&PlayerSavesData::TestModeDebug, &PlayerSavesData::TestSchemeDebug,
                                       &PlayerSavesData::ShowFPSDebug, &PlayerSavesData::AnalyticsDebug})
        cloud.*developerSwitch = local.*developerSwitch;
    return cloud;
}

}  // namespace lumarix
