/*
 * Treats the list of ids as a ring, choosing from the index and history in the saves and writing
 * both back when a level is recorded.
 */
#include "core/model/UniqueLevelCycle.h"

#include <algorithm>

#include "core/model/PlayerSavesData.h"

namespace lumarix {
namespace {

bool WasPlayed(int taskId, const PlayerSavesData& saves) {
    return std::ranges::count(saves.UniqueTaskIdsPlayed, taskId) > 0;
}

}  // namespace

int NextUniqueTaskId(const std::vector<int>& taskIds, const PlayerSavesData& saves) {
    if (taskIds.empty()) return kNoUniqueTask;
    if (saves.UniqueTaskIndexLastPlayed < 0) return taskIds.front();

    const auto idAfter = [&](std::size_t steps) {
        // With 3 ids and a last index of 2, one step gives (2 + 1) % 3 = 0, the front again.
        return taskIds[(saves.UniqueTaskIndexLastPlayed + steps) % taskIds.size()];
    };
    if (saves.UniqueTaskIdsPlayed.size() < taskIds.size()) {
        for (std::size_t steps = 1; steps <= taskIds.size(); ++steps) {
            if (!WasPlayed(idAfter(steps), saves)) return idAfter(steps);
        }
    }
    return idAfter(1);
}

bool RecordUniqueTask(int taskId, const std::vector<int>& taskIds, PlayerSavesData& saves) {
    const auto position = std::ranges::find(taskIds, taskId);
    if (position == taskIds.end()) return false;

    saves.UniqueTaskIndexLastPlayed = static_cast<int>(position - taskIds.begin());
    // A replay moves the index but adds no second entry, because the length of this history tells
    // whether unseen levels are left.
    if (!WasPlayed(taskId, saves)) saves.UniqueTaskIdsPlayed.push_back(taskId);
    return true;
}

}  // namespace lumarix
