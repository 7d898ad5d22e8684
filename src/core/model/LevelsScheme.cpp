/*
 * Ties the two stored keys of a level scheme to its members, so that the generic JSON reader can
 * fill them.
 */
#include "core/model/LevelsScheme.h"

#include "core/model/JsonFields.h"

namespace lumarix {

template <>
struct JsonFields::Of<LevelsScheme> {
    static void Visit(auto& scheme, auto field) {
        field("levelsSchemeVersion", scheme.LevelsSchemeVersion);
        field("taskNameArray", scheme.TaskNameArray);
    }
};

LevelsScheme LevelsScheme::FromJson(std::string_view text) { return JsonFields::Parse<LevelsScheme>(text); }

}  // namespace lumarix
