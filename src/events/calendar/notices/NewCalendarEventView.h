/*
 * Declares a popup whose two buttons both simply close it, while ShowView fills in the picture,
 * title and timer colour.
 */
#pragma once

#include "engine/scene/Items.h"
#include "shell/views/Popup.h"

namespace lumarix {

/// Announces the running event, with the time it has left.
class NewCalendarEventView final : public BlurPopup {
public:
    NewCalendarEventView();

    void ShowView(int calendarEventId);

    // ShowView sets only the timer's animation, so the text has to be written from outside through
    // this reference.
    Label& timerText = Find("timerText");

private:
    void SetupTimerAnimation(bool isLastDay);
    void OnPlayButtonClicked() { CloseView(); }
    void OnNotNowButtonClicked() { CloseView(); }

    Image& calendarEventImage = Find("calendarEventImage");
    Label& titleText = Find("titleText");
    Node& mainPartTransform = Find("mainPartTransform");
    Rig& timerAnimation = Find("timerAnimation");
};

}  // namespace lumarix
