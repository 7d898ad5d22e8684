/*
 * Finds the difficulty and description for one level and redraws the description when it is open
 * or the level matches the one before. The lookup hands back a pointer into the caller's mapping,
 * so a redraw is written there and later calls see it. A level the mapping has nothing valid for
 * gets a local default instead, and the first and last levels skip the redraw.
 */
#include "core/model/LevelDifficulty.h"

#include <algorithm>

#include "core/model/Config.h"
#include "core/model/ListExtensions.h"
#include "engine/Log.h"
#include "engine/Random.h"

namespace lumarix {
namespace {

using Item = TasksDifficultyMappingItem;

constexpr std::string_view kOpenDescription = "0";

Item* FindValidItem(const std::string& taskId, TasksDifficultyMapping& mapping, const Config& config) {
    Item* item = mapping.TasksId.Find(taskId);
    if (!item) {
        Log::Report("TasksDifficultyMappingItem {0} is not in the mapping", taskId);
        return nullptr;
    }
    if (ListExtensions::EqualsAny(config.avalibleTaskDifficulties, item->TaskDifficulty) &&
        ListExtensions::EqualsAny(config.avalibleTaskDescriptions, item->TaskDescription))
        return item;

    // The report leaves the id out, so that the crash service counts one fault and not one for each level.
    constexpr std::string_view kComplaint = "Wrong value in json TasksDifficultyMapping.json";
    Log::Error("{0} {1} {2} {3}", kComplaint, taskId, item->TaskDifficulty, item->TaskDescription);
    Log::Reported(fmt::format("{0} {1} {2}", kComplaint, item->TaskDifficulty, item->TaskDescription));
    return nullptr;
}

/// True when the description was changed.
bool AvoidRepeat(Item& item, const Item& previous, const Item& next, std::vector<std::string> choices) {
    if (item != previous && item.TaskDescription != kOpenDescription) return false;

    // With choices {"0", "1", "2", "3"}, previous "1" and next "2", {"0", "3"} is left and "3" is
    // drawn. Neighbours that share a description remove it once. The list is a copy, so the config
    // keeps its choices.
    for (const Item* neighbour : {&previous, &next}) {
        if (const auto taken = std::ranges::find(choices, neighbour->TaskDescription); taken != choices.end())
            choices.erase(taken);
    }
    // With fewer than two left the old description stays, even an open one.
    if (choices.size() < 2) return false;
    item.TaskDescription = choices[Random::Range(1, static_cast<int>(choices.size()))];  // the first is the open one
    return true;
}

}  // namespace

Item DifficultyOf(const TaskInfo& taskInfo, const std::vector<TaskInfo>& levels, TasksDifficultyMapping& mapping,
                  const Config& config) {
    Item fallback{.TaskDifficulty = "1", .TaskDescription = "1"};
    Item* const found = FindValidItem(taskInfo.TaskId, mapping, config);
    Item& item = found ? *found : fallback;
    // Reads item by reference, so the second call logs the description after the redraw.
    const auto describe = [&] {
        return fmt::format("{0} TaskIndex: {1} TaskDifficulty: {2} TaskDescription: {3}", taskInfo.TaskId,
                           taskInfo.Index, item.TaskDifficulty, item.TaskDescription);
    };
    Log::Info("TaskId: {0}", describe());
    // Both neighbours must exist: of five levels only indexes 1 to 3 go on. The signed size keeps
    // an empty list from wrapping round.
    if (taskInfo.Index <= 0 || taskInfo.Index >= std::ssize(levels) - 1) return item;

    const Item* previous = mapping.TasksId.Find(levels[taskInfo.Index - 1].TaskId);
    const Item* next = mapping.TasksId.Find(levels[taskInfo.Index + 1].TaskId);
    if (!previous || !next) {
        Log::Error("A neighbour of task {0} is not in the difficulty mapping", taskInfo.TaskId);
    } else if (AvoidRepeat(item, *previous, *next, config.avalibleTaskDescriptions)) {
        Log::Info("Changed description for {0}", describe());
    }
    return item;
}

}  // namespace lumarix
