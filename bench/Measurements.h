#pragma once

#include <filesystem>

namespace lumarix::bench {

inline constexpr const char* kScenes[] = {"rings", "map", "opening", "result", "wheel"};

/// Times the frames of each scene in a campaign of that length, and leaves that player's data in the folder.
void MeasureFrames(const std::filesystem::path& data, int levels);
/// Peak memory after a few levels and after a hundred more.
void MeasureMemory(const std::filesystem::path& data);
/// The processor's share while resting on the map, and the frames drawn while minimised.
void MeasureRest(const std::filesystem::path& data);
/// The same on the first screen that a new player sees.
void MeasureFirstScreen(const std::filesystem::path& data);
/// A launch on the wall clock, up to the loaded game.
void MeasureLaunch(const std::filesystem::path& data);
/// Stores a player who holds that many cards, all won, of levels beyond the shipped campaign.
void StoreCards(const std::filesystem::path& data, int cards);

}  // namespace lumarix::bench
