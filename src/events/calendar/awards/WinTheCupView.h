/*
 * A trophy popup for the cup, whose collect button just closes it.
 */
#pragma once

#include "events/calendar/awards/TrophyPopup.h"

namespace lumarix {

class WinTheCupView final : public TrophyPopup {
public:
    WinTheCupView();

    void ShowView(int calendarEventId);

private:
    void OnCollectButtonClicked() { CloseView(); }
};

}  // namespace lumarix
