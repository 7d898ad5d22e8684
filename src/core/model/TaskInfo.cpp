/*
 * Builds a list entry from an id and a language, leaving the remaining fields at their defaults.
 */
#include "core/model/TaskInfo.h"

#include <fmt/format.h>

#include "engine/EnumNames.h"

namespace lumarix {

TaskInfo TaskInfo::For(int taskId, LocalizationType language, int index) {
    return {.Index = index,
            .TaskName = fmt::format("Task_{0}_{1}", taskId, NameOf(language)),
            .TaskId = std::to_string(taskId)};
}

}  // namespace lumarix
