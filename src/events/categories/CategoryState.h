#pragma once

namespace lumarix {

struct PlayerSavesData;

// The prices that are no amount of coins.
inline constexpr int kCategoryPremiumPrice = -2;
inline constexpr int kCategoryFreePrice = -1;
inline constexpr int kCategoryAdPrice = 0;

enum class CategoryState { Complete, Open, LockedForAd, LockedForCoins };

CategoryState CategoryStateOf(const PlayerSavesData& saves, int index, int price);

/// The price in force: from the remote list, and with regard to whether advertisements are on.
int CategoryPrice(int index);

}  // namespace lumarix
