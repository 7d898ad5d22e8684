#pragma once

#include <optional>
#include <string>

#include "core/model/PlayerSavesData.h"

namespace lumarix {

/// The cloud's save file, as far as this version of the game can make sense of it.
struct CloudCopy {
    /// An older format is migrated, and missing lists are repaired.
    static CloudCopy Read(const std::string& text, Instant now);

    std::optional<PlayerSavesData> record{};
    /// Written by a later version of the game. It must not be judged by this one, let alone replaced.
    bool isTooNew = false;
    std::string error{};  ///< Why the file is no record.
};

enum class SyncAction { Nothing, Upload, Adopt };

SyncAction DecideSync(const PlayerSavesData& local, const PlayerSavesData& cloud, bool isForced);

/// The cloud's record as this device takes it over. The developer switches belong to the device.
PlayerSavesData Adopted(PlayerSavesData cloud, const PlayerSavesData& local);

}  // namespace lumarix
