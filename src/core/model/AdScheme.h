#pragma once

#include <string_view>

#include "core/model/OrderedMap.h"

namespace lumarix {

/// The advertisement plan of the campaign.
struct AdScheme {
    struct Level {
        int Type = 0;
    };

    /// Throws when the text is no plan.
    static AdScheme FromJson(std::string_view text);

    OrderedMap<int, Level> LevelNumbers;  ///< By level index + 1.
};

}  // namespace lumarix
