/*
 * Reads a difficulty mapping from JSON through the field lists that JsonFields::Parse works from.
 * The quoted names are the keys in the data, so renaming a member must leave them as they are.
 */
#include "core/model/TasksDifficultyMapping.h"

#include "core/model/JsonFields.h"

namespace lumarix {

template <>
struct JsonFields::Of<TasksDifficultyMappingItem> {
    static void Visit(auto& item, auto field) {
        field("TaskDifficulty", item.TaskDifficulty);
        field("TaskDescription", item.TaskDescription);
    }
};

template <>
struct JsonFields::Of<TasksDifficultyMapping> {
    static void Visit(auto& mapping, auto field) { field("TasksId", mapping.TasksId); }
};

TasksDifficultyMapping TasksDifficultyMapping::FromJson(std::string_view text) {
    return JsonFields::Parse<TasksDifficultyMapping>(text);
}

}  // namespace lumarix
