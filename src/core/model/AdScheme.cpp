/*
 * Connects the plan's JSON field names to its members, so that parsing the text is left entirely
 * to the shared JSON reader.
 */
#include "core/model/AdScheme.h"

#include "core/model/JsonFields.h"

namespace lumarix {

template <>
struct JsonFields::Of<AdScheme::Level> {
    static void Visit(auto& level, auto field) { field("Type", level.Type); }
};

template <>
struct JsonFields::Of<AdScheme> {
    static void Visit(auto& scheme, auto field) { field("LevelNumbers", scheme.LevelNumbers); }
};

AdScheme AdScheme::FromJson(std::string_view text) { return JsonFields::Parse<AdScheme>(text); }

}  // namespace lumarix
