#include "events/gifts/GiftBoxController.h"

#include <array>

namespace lumarix {
namespace {

/// Each box starts where the one before it ends, and the last repeats for ever.
constexpr auto listOfGiftBoxes = std::to_array<GiftBox>({
    // index, hints, coins, capacity, activation
    {0, 1, 5, 21, 0},
    {1, 2, 5, 30, 21},
    {2, 3, 5, 42, 51},
    {3, 1, 10, 57, 93},
    {4, 2, 10, 75, 150},
    {5, 3, 10, 96, 225},
    {6, 1, 15, 120, 321},
});

constexpr GiftBox kCategoryBox = {.Index = -1, .CountOfHints = 1, .CountOfCoins = 5};

}  // namespace

GiftBox GiftBoxController::GetCurrentGiftBox(int currentStars) const {
    for (const GiftBox& box : listOfGiftBoxes) {
        if (currentStars < box.StarsCollectedForActivation + box.Capacity) return box;
    }
    GiftBox endless = listOfGiftBoxes.back();
    const int repeats = (currentStars - endless.StarsCollectedForActivation) / endless.Capacity;
    endless.Index += repeats;
    endless.StarsCollectedForActivation += repeats * endless.Capacity;
    return endless;
}

GiftBox GiftBoxController::GetGiftBoxForCategories() const { return kCategoryBox; }

}  // namespace lumarix
