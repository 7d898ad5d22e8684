/*
 * Reads the price list and finds a category's price by its index, adjusting it when advertisements
 * are off.
 */
#include "core/model/CategoriesListInfo.h"

#include "core/model/JsonFields.h"
#include "engine/Log.h"

namespace lumarix {

template <>
struct JsonFields::Of<CategoriesListInfo::Category> {
    static void Visit(auto& category, auto field) { field("Price", category.Price); }
};

template <>
struct JsonFields::Of<CategoriesListInfo> {
    static void Visit(auto& list, auto field) { field("CategoryNumbers", list.CategoryNumbers); }
};

CategoriesListInfo CategoriesListInfo::FromJson(std::string_view text) {
    return JsonFields::Parse<CategoriesListInfo>(text);
}

int CategoriesListInfo::GetPriceByEventIndex(int index, bool areAdsOff) const {
    constexpr int kPriceInPlaceOfAnAd = 3;
    const Category* category = CategoryNumbers.Find(index + 1);
    if (!category) {
        Log::Error("The price list has no category {0}.", index + 1);
        return 0;
    }
    // The comparison and the && bind before the ?, so only a price of exactly 0 is replaced: with
    // advertisements off 0 becomes 3, while -1 and 50 stay as they are.
    return category->Price == 0 && areAdsOff ? kPriceInPlaceOfAnAd : category->Price;
}

}  // namespace lumarix
