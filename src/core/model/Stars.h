#pragma once

#include "core/model/PlayerSavesData.h"

namespace lumarix {

/// A star for every three right answers of the nine.
constexpr int StarsFor(int correctAnswers) {
    constexpr int kAnswersPerStar = 3;
    return correctAnswers >= 0 && correctAnswers <= kRoundsPerLevel ? correctAnswers / kAnswersPerStar : 0;
}

inline int StarsOf(const CardModelData& card) { return StarsFor(card.CountOfCompleteRounds()); }

inline int StarsOf(const CardMap& cards) {
    int stars = 0;
    for (const auto& [name, card] : cards) stars += StarsOf(card);
    return stars;
}

}  // namespace lumarix
