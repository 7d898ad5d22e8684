#pragma once

#include "engine/Routine.h"

namespace lumarix {

/// Whether the game may post notifications. A system that does not answer counts as a no.
bool NotificationsHasPermissionAndroid();

/// Puts the system's question to the player, on systems that have one.
Routine RequestNotificationPermission();

}  // namespace lumarix
