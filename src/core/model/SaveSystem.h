#pragma once

#include <optional>
#include <string_view>

#include "core/model/PlayerSavesData.h"
#include "engine/Routine.h"

/// Keeps the player record in the enciphered preferences.
namespace lumarix::SaveSystem {

inline constexpr std::string_view savesKey = "saves";

/// Both tell whether the record is safely stored, and take it as it is at the moment of the call.
bool SavePlayer(const PlayerSavesData& data);
RoutineOf<bool> SavePlayerInBackground(const PlayerSavesData& data);

/// None when no record is stored or it cannot be read. An unreadable one is kept aside, out of the next save's way.
std::optional<PlayerSavesData> LoadPlayer();
void DeleteSaves();

}  // namespace lumarix::SaveSystem
