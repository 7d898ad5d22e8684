#pragma once

#include "app/GameOptions.h"
#include "platform/desktop/DesktopDevice.h"
#include "platform/desktop/DesktopHaptics.h"
#include "platform/desktop/DesktopNotifications.h"
#include "platform/desktop/FilePreferences.h"
#include "platform/desktop/MixerOutput.h"

namespace lumarix {

/// What stands behind each port on a desktop. A build for another platform replaces this list and nothing else.
struct Adapters {
    const GameOptions& options;

    // The device.
    DesktopDevice device{{.culture = options.culture, .dataFolder = options.dataFolder, .launchUrl = options.launchUrl},
                         options.IsAttended()};
    FilePreferences preferences{options.dataFolder / "preferences.json"};
    MixerOutput audio{options.IsAttended()};
    DesktopHaptics haptics{};

    // Notifications.
    DesktopNotifications notifications{options.IsAttended()};

    // The network and the cloud.

    // Marketing, messages and advertisements.

    // Problem reports.
};

}  // namespace lumarix
