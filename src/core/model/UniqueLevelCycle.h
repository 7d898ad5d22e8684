#pragma once

#include <vector>

namespace lumarix {

struct PlayerSavesData;

inline constexpr int kNoUniqueTask = -1;

/// The unique level to offer: going round `taskIds` from the last one played, the first the player has not seen,
/// and once all have been seen simply the next.
int NextUniqueTaskId(const std::vector<int>& taskIds, const PlayerSavesData& saves);

/// Moves the cycle on to `taskId`. False, and no change, when it is none of `taskIds`.
bool RecordUniqueTask(int taskId, const std::vector<int>& taskIds, PlayerSavesData& saves);

}  // namespace lumarix
