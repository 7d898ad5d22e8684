#pragma once

#include "engine/scene/Items.h"
#include "shell/views/Popup.h"

namespace lumarix {

/// The energy gauge, with a countdown to the next unit.
class MoreEnergyView final : public BlurPopup {
public:
    MoreEnergyView();

    void Construct() override;
    void ShowView(Action onCloseAction = {});
    void CloseView(Action onComplete = {});
    /// Closes at once, and runs none of its actions.
    void Dismiss();
    /// Follows a step of the energy's recovery, and closes by itself once the energy is full.
    void OnRecoveryStep(bool hasEnergyRisen);

private:
    void OnCloseButtonClicked();
    void SetTimerAnimation(int energyCount);
    void SetCharacterAnimation();

    Label& timerText = Find("timerText");
    Rig& characterAnimation = Find("characterAnimation");
    Rig& timerAnimation = Find("timerAnimation");
    Action OnCloseAction;
    Action OnCloseFullRecoverAction;
    bool IsClosingNow = false;
    Tween fullGaugePause;
};

}  // namespace lumarix
