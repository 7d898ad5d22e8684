/*
 * Reads a level from JSON and judges whether it can be played. The Visit functions tie the JSON
 * names to the members for JsonFields::Parse. The type stays a text, so an unknown one gets
 * through the reading and shows up in Type, which throws, or in FindDefect, which describes it.
 */
#include "core/model/Task.h"

#include <set>

#include <fmt/format.h>

#include "core/model/CardModelData.h"
#include "core/model/JsonFields.h"
#include "engine/EnumNames.h"

namespace lumarix {

template <>
struct JsonFields::Of<QuestionItem> {
    static void Visit(auto& item, auto field) {
        field("title", item.Title);
        field("answer", item.Answer);
    }
};

template <>
struct JsonFields::Of<Task> {
    static void Visit(auto& task, auto field) {
        field("type", task.type);
        field("question", task.Question);
        field("info", task.Info);
        field("questionItemArray", task.QuestionItemArray);
    }
};

Task Task::FromJson(std::string_view text) { return JsonFields::Parse<Task>(text); }

TaskType Task::Type() const {
    if (const auto parsed = ParseEnum<TaskType>(type)) return *parsed;
    throw std::runtime_error(fmt::format("Unknown task type '{0}'.", type));
}

// Reports the first defect found, in the order type, number of pairs, titles.
std::string Task::FindDefect() const {
    if (!ParseEnum<TaskType>(type)) return fmt::format("its type '{0}' is unknown", type);
    if (std::ssize(QuestionItemArray) != kRoundsPerLevel)
        return fmt::format("it has {0} pairs", QuestionItemArray.size());

    // The views point into the titles of this level, which stay unchanged meanwhile. Only titles
    // must differ; answers may repeat.
    std::set<std::string_view> titles;
    for (const QuestionItem& item : QuestionItemArray) {
        if (!titles.insert(item.Title).second) return fmt::format("its title '{0}' is repeated", item.Title);
    }
    return {};
}

}  // namespace lumarix
