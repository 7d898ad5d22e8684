#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace lumarix {

/// The order of the campaign in one language.
struct LevelsScheme {
    /// Throws when the text is no scheme.
    static LevelsScheme FromJson(std::string_view text);

    std::string LevelsSchemeVersion;
    std::vector<std::string> TaskNameArray;
};

}  // namespace lumarix
