#pragma once

#include <string_view>

#include "core/model/OrderedMap.h"

namespace lumarix {

/// The price list of the categories.
struct CategoriesListInfo {
    struct Category {
        int Price = 0;  ///< Below 0: open to all. 0: opened by an advertisement. Above 0: that many coins.
    };

    /// Throws when the text is no price list.
    static CategoriesListInfo FromJson(std::string_view text);

    /// While advertisements are switched off, a category they would open costs a few coins instead.
    int GetPriceByEventIndex(int index, bool areAdsOff) const;

    OrderedMap<int, Category> CategoryNumbers;  ///< By category index + 1.
};

}  // namespace lumarix
