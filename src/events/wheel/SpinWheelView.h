#pragma once

#include <string>
#include <vector>

#include "events/wheel/FortuneWheel.h"
#include "events/wheel/WheelCycle.h"
#include "events/wheel/WheelPrizes.h"
#include "shell/views/Popup.h"

namespace lumarix {

/// The fortune wheel: six free spins a cycle, for prizes that grow as long as it stays open.
class SpinWheelView final : public SplitPopup {
public:
    SpinWheelView();

    void Construct() override;
    void ShowView();
    void CloseView();
    bool IsAvailable() const { return spinsDone < kSpinsPerCycle; }
    /// At 0 the wheel lies beneath the level screen, and otherwise among the popups.
    void SetCanvasSortOrder(int sortOrder);

    // For the main screen's countdown.
    void SetUpTimeLeftText(const std::string& timeLeft);
    void ShowNoAvailableSpinWheel();
    /// Starts a new cycle.
    void OnDateChanged();

private:
    void OnCloseButtonClicked();
    void OnSpinButtonClicked();

    /// From the tap until the prize has been shown.
    bool IsRotating() const { return rotation.IsRunning(); }
    int GetRandomSegment() const;
    Routine SpinWheel(int segment);
    void GetReward(const Revard& revard);
    void CountSpin();
    void AfterSpinAction();
    void PlayBurnSoundAndShowNewRewardAmount(int segment);
    void ResetRewards();
    void Rest();

    void SetUpTopBlockCounts();
    void SetSpinButtonAndCounter();
    void UpdateSpinsLeft();
    void InviteToSpin();
    void StartPulsation();
    void StopPulsation();

    FortuneWheel wheel{Find("wheelSlot")};
    Button& spinButton = Find("spinButton");
    Node& spinLeftCountContainer = Find("spinLeftCountContainer");
    Label& spinLeftCount = Find("spinLeftCount");
    Label& coinsEarned = Find("coinsEarned");
    Label& heartsEarned = Find("heartsEarned");
    Label& hintsEarned = Find("hintsEarned");
    Node& endTextContainer = Find("endTextContainer");
    Label& timeLeftText = Find("timeLeftText");
    const std::vector<Image*> tryIndicators = FindAll<Image>("tryIndicator");

    WheelPrizes prizes;
    int spinsDone = 0;
    bool doneFirstSpin = false;  ///< Since the wheel was opened, so closing it would forfeit grown prizes.
    RoutineHandle rotation;
};

}  // namespace lumarix
