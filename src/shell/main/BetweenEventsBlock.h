/*
 * Binds the nodes of a view it does not own, once, at construction. Its owner then calls a single
 * public update, which does the rest through the private methods.
 */
#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Items.h"
#include "events/calendar/awards/TrophyShelf.h"

namespace lumarix {

struct CalendarEventsInfoItem;

/// The calendar tab while no event runs: the next event, if it is near, over the shelf of trophies.
class BetweenEventsBlock {
public:
    // The block keeps references to the view and its nodes, so the view must outlive it.
    explicit BetweenEventsBlock(Component& view);

    void UpdateCalendarEventsNotActiveBlock();

private:
    void Announce(const CalendarEventsInfoItem& event, int days);
    void OfferNotifications();
    void OnNotificationSettingsButtonClick();

    // Must stay the first member: the initializers below call Find on it, and members are
    // initialized in the order of declaration.
    Component& view;
    Node& noNextCalendarEventBlock = view.Find("noNextCalendarEventBlock");
    Node& yesNextCalendarEventBlock = view.Find("yesNextCalendarEventBlock");
    Label& titleText = view.Find("titleTextNotActiveBlock");
    Label& timerText = view.Find("timerTextNotActiveBlock");
    Image& headerImage = view.Find("headerImageNotActiveBlock");
    Image& cupImage = view.Find("cupImageNotActiveBlock");
    Image& medalImage = view.Find("medalImageNotActiveBlock");
    Node& descriptionBlock = view.Find("descriptionBlockRectNotActiveBlock");
    Node& turnOnNotificationButton = view.Find("turnOnNotificationButtonNotActiveBlock");
    TrophyShelf shelf{view.FindAll("shelfSlot")};
};

}  // namespace lumarix
