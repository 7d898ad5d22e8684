#pragma once

#include <string>
#include <vector>

namespace lumarix {

inline constexpr int kRoundsPerLevel = 9;

/// What is remembered of one level. Only the cards of main levels are stored in the player record.
struct CardModelData {
    CardModelData() = default;
    /// The card of a level that has not been played yet.
    explicit CardModelData(std::string taskName);

    int CountOfCompleteRounds() const;
    bool HasOpenRound() const;
    /// The share of rounds answered correctly, from 0 to 1.
    double Progress() const;
    void MarkRoundAsComplete(int roundIndex);

    bool operator==(const CardModelData&) const = default;

    std::string Name;
    int Hearts = 0;
    bool IsLucrative = false;  ///< The level has not been won yet.
    bool IsSkiped = false;
    int PaidPromptCount = 0;
    int FreePromptCount = 0;           ///< 1 once more lives have been offered in this play.
    std::vector<int> IsRoundComplete;  ///< 1 for each round answered correctly.
};

}  // namespace lumarix
