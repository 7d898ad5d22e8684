#pragma once

#include "play/logic/LevelLogicView.h"

namespace lumarix {

/// A level of a calendar event: a mistake costs energy, and only all nine pairs win.
class Type3LevelLogicView final : public LevelLogicView {
public:
    explicit Type3LevelLogicView(GameView& gameView);

    void Construct() override;

    /// The event's award when the level was set up, which tells its result screen whether one is new.
    int beforeLevelStartCalendarEventState = 0;

private:
    Skin ChooseSkin() const override;
    AudioClip WrongAnswerSound() const override;
    void OnSetUp() override;
    void OnEntryStarted() override;
    void OnExitStarted() override;
    void ReduceHealth() override;
    void RecordResult(const std::vector<int>& indexesOfCorrectAnswers) override;
    void ShowResult() override;

    void OnEnergyButtonClicked();
    void UIUpdateHealthCounter();
    void PlayAnimationEnergyLoss();
    bool IsEventRunning() const;
    void OnGameFinished(int currentCalendarEventLevelIndex, const std::vector<int>& indexesOfCorrectAnswers);
    void SaveRounds(const std::vector<int>& indexesOfCorrectAnswers);
    void CompleteLevel(int levelIndex, bool isCurrent);
    void GiveAward(int levelIndex) const;

    Label& levelText = Find("levelText");
    Rig& energyLoss1Animation = Find("energyLoss1Animation");
    Image& energyLoss2Image = Find("energyLoss2Image");
    Rig& energyLoss3Animation = Find("energyLoss3Animation");
    int eventId = 0;
};

}  // namespace lumarix
