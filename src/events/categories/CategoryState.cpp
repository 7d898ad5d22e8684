/*
 * Works out whether a category is complete, open or locked, from the player's saves and a price
 * that can also be a marker.
 */
#include "events/categories/CategoryState.h"

#include "core/flow/GameConfig.h"
#include "core/flow/GameManager.h"
#include "core/model/PlayerSavesData.h"

namespace lumarix {

CategoryState CategoryStateOf(const PlayerSavesData& saves, int index, int price) {
    if (saves.EventsIsComplete[index] == 1) return CategoryState::Complete;
    // Markers -1 and -2 open a category without any flag in the saves; 0 asks for an
    // advertisement, and 50 would mean coins.
    if (saves.EventsIsOpen[index] == 1 || price == kCategoryFreePrice || price == kCategoryPremiumPrice)
        return CategoryState::Open;
    return price == kCategoryAdPrice ? CategoryState::LockedForAd : CategoryState::LockedForCoins;
}

int CategoryPrice(int index) {
    const bool areAdsOff = GameConfig::Instance->IsNoAnyAdsForUsersWhoMadeAnyPurchase();
    return GameManager::Instance->CurrentCategoriesListInfo.GetPriceByEventIndex(index, areAdsOff);
}

}  // namespace lumarix
