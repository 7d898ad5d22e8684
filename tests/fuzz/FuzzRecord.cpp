// The player record as it comes from the preferences or from a cloud save.
#include "FuzzInput.h"
#include "core/model/SavesMigration.h"
#include "services/saves/SyncRule.h"

using namespace lumarix;

LUMARIX_FUZZ({
    const Instant now = std::chrono::sys_days(std::chrono::year(2027) / 3 / 1);
    const CloudCopy copy = CloudCopy::Read(text, now);
    if (copy.record) {
        // What was repaired must write and read again unchanged.
        const std::string written = copy.record->ToJson();
        if (PlayerSavesData::FromJson(written).ToJson() != written) __builtin_trap();
    }
    PlayerSavesData record = PlayerSavesData::FromJson(text);
    MigrateSaves(record, now);
    record.Repair();
})
