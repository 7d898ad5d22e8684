/*
 * Loads the category list from a JSON resource and attaches the pictures, which the field lists
 * leave out.
 */
#include "events/categories/EventsData.h"

#include <fmt/core.h>

#include "core/model/JsonFields.h"
#include "engine/Resources.h"

namespace lumarix {

template <>
struct JsonFields::Of<EventData> {
    static void Visit(auto& category, auto field) {
        field("EventTitleDefault", category.EventTitleDefault);
        field("EventTasks", category.EventTasks);
    }
};

template <>
struct JsonFields::Of<EventsData> {
    static void Visit(auto& data, auto field) { field("EventsList", data.EventsList); }
};

EventsData EventsData::Load() {
    auto data = JsonFields::Parse<EventsData>(Resources::Text("Common/EventsData").value());
    // Art numbers start at 1 and list indices at 0, so category 0 gets categories/1,
    // categories/1Inactive and categories/1Complete; the order in the JSON therefore decides the
    // art.
    for (int number = 1; EventData & category : data.EventsList) {
        const std::string art = fmt::format("categories/{0}", number++);
        category.ActiveImage = Sprite::Art(art);
        category.InactiveImage = Sprite::Art(art + "Inactive");
        category.CompleteImage = Sprite::Art(art + "Complete");
    }
    return data;
}

}  // namespace lumarix
