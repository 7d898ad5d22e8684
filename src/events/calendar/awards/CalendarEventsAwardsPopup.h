#pragma once

#include "events/calendar/awards/MainShelfPostament.h"
#include "events/calendar/awards/TrophyShelf.h"
#include "shell/views/Popup.h"

namespace lumarix {

/// The trophy cabinet: the running event on top, past events beneath.
class CalendarEventsAwardsPopup final : public SplitPopup {
public:
    CalendarEventsAwardsPopup();

    void ShowView();

private:
    void SetupView();
    void OnCloseButtonClicked() { CloseView(); }

    MainShelfPostament mainShelfPostamentActiveBlock{Find("mainSlot")};
    TrophyShelf shelfPostamentsActiveBlock{FindAll("pastSlot")};
};

}  // namespace lumarix
