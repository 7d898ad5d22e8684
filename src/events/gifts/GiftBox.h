#pragma once

namespace lumarix {

/// One link of the chain of gifts that stars fill.
struct GiftBox {
    int Index = 0;  ///< -1 for the gift of a category, which is outside the chain.
    int CountOfHints = 0;
    int CountOfCoins = 0;
    int Capacity = 0;                     ///< The stars that fill it.
    int StarsCollectedForActivation = 0;  ///< The star total at which it starts to fill.

    bool operator==(const GiftBox&) const = default;
};

}  // namespace lumarix
