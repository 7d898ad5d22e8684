#pragma once

#include "engine/Clock.h"
#include "play/logic/LevelCounters.h"
#include "play/logic/LivesLevelLogicView.h"
#include "play/logic/StarMeter.h"

namespace lumarix {

/// A level of the campaign, or a unique level from the wheel: lives that are saved, stars, skipping and analytics.
/// The counters of a play stay readable until the next one begins.
class Type1LevelLogicView final : public LivesLevelLogicView, public LevelCounters {
public:
    explicit Type1LevelLogicView(GameView& gameView);

    /// Also serves a lost level, from its result screen.
    void SkipQuestion() override;
    void AddHeart(int heartAmount) override;

private:
    void OnSetUp() override;
    void OnEntryStarted() override;
    void OnEntryEnded() override {}
    void OnExitStarted() override;
    void OnPairJudged(bool isRight) override;
    void OnHintSpent() override { CountHint(); }
    void SaveLostLife() override;
    void RecordResult(const std::vector<int>& indexesOfCorrectAnswers) override;
    void ShowResult() override;
    void Leave() override;

    void PrepareHealth();
    void PlaceEnergy();
    void CollectEnergy(CarouselItem& cell);
    void SaveRounds(const std::vector<int>& indexesOfCorrectAnswers);
    void OnGameSkipped(const std::vector<int>& indexesOfCorrectAnswers);
    /// Runs `next`, after the store review prompt on the one level that asks for it.
    void AskForReviewThen(bool isDeserved, Action next) const;

    StarMeter stars{*this};
    Stopwatch timer;
    int lastPlayedLevelIndex = 0;  ///< The last level that carried energy; none carries it twice.
    bool isSkipped = false;
};

}  // namespace lumarix
