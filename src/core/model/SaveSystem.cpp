/*
 * Keeps the player record as one JSON text under a single key of SPlayerPrefs.
 */
#include "core/model/SaveSystem.h"

#include "core/model/SPlayerPrefs.h"
#include "engine/Log.h"

namespace lumarix::SaveSystem {

bool SavePlayer(const PlayerSavesData& data) { return SPlayerPrefs::SetString(savesKey, data.ToJson()); }

RoutineOf<bool> SavePlayerInBackground(const PlayerSavesData& data) {
    // This is a plain function and no coroutine, so the JSON is made before the routine exists and
    // no reference to the record is held across a suspension.
    return SPlayerPrefs::SetStringInternal(std::string(savesKey), data.ToJson());
}

std::optional<PlayerSavesData> LoadPlayer() {
    if (!SPlayerPrefs::HasKey(savesKey)) {
        Log::Warning("SAVES NOT FOUND!");
        return std::nullopt;
    }
    try {
        const std::string json = SPlayerPrefs::GetString(savesKey);
        if (!json.empty()) return PlayerSavesData::FromJson(json);
    } catch (const std::exception& error) {
        Log::Error("Can't deserialize saves: {0}", error.what());
    }
    // Reached after a JSON error and also for an empty text, which is what GetString returns when
    // decryption fails.
    SPlayerPrefs::KeepAside(savesKey);
    return std::nullopt;
}

void DeleteSaves() { SPlayerPrefs::DeleteKey(savesKey); }

}  // namespace lumarix::SaveSystem
