#pragma once

#include "events/calendar/energy/EnergyCelebration.h"
#include "shell/views/SlidingPopup.h"

namespace lumarix {

/// Tells the player that the energy is full.
class EnergyReceiveView final : public SlidingPopup {
public:
    EnergyReceiveView();

    void ShowView(Action onCloseAction = {});

private:
    void OnContinueButtonClicked();

    EnergyCelebration celebration{*this};
    Action OnCloseAction;
};

}  // namespace lumarix
