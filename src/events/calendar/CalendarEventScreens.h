#pragma once

namespace lumarix {

/// Closes whatever shows an event that has just ended, so that the player is back on the main screen.
void CloseCalendarEventScreens();

}  // namespace lumarix
