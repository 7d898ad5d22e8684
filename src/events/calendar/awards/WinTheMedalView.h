/*
 * A trophy popup for the medal, whose continue button just closes it.
 */
#pragma once

#include "events/calendar/awards/TrophyPopup.h"

namespace lumarix {

class WinTheMedalView final : public TrophyPopup {
public:
    WinTheMedalView();

    void ShowView(int calendarEventId);

private:
    void OnContinueButtonClicked() { CloseView(); }
};

}  // namespace lumarix
