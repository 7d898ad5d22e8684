#pragma once

#include "events/calendar/energy/EnergyCelebration.h"
#include "shell/views/Popup.h"

namespace lumarix {

/// Tells a player on the main map that the energy is back, and offers the way to the event.
class EnergyRestoredView final : public BlurPopup {
public:
    EnergyRestoredView();

    void ShowView(Action onCloseAction = {});

private:
    void OnContinueButtonClicked();
    void OnGoToEventsButtonClicked();

    EnergyCelebration celebration{*this};
    Action OnCloseAction;
};

}  // namespace lumarix
