#pragma once

#include "engine/Time.h"
#include "engine/scene/Component.h"
#include "engine/scene/Items.h"

namespace lumarix {

/// The fortune wheel's button on the map: the spins that are left, or the countdown to the next ones.
class WheelButton {
public:
    /// `cooldownOut` is read each time a countdown ends.
    WheelButton(Component& view, const Action& cooldownOut);

    void UpdateSpinsText(int spinsDone);
    void SetSpinTextToEnable();

    void CheckAndStartCountDown();
    void StartSpinWheelCountdown(bool continueCountdown);
    void StopCountdown() { countdownHandle.Kill(); }

private:
    static Instant GetDateTimeFromSaves();
    Routine CountdownRoutine(bool continueCountdown);
    void OnSpinWheelClicked();

    const Action& cooldownOut;
    Rig& spinWheelAnimation;
    Node& spinsBadge;
    Label& spinsCount;
    Label& spinsText;
    RoutineHandle countdownHandle;
};

}  // namespace lumarix
