#pragma once

#include "app/GameOptions.h"
#include "platform/cloud/CloudAnalytics.h"
#include "platform/cloud/CloudAttribution.h"
#include "platform/cloud/CloudConversions.h"
#include "platform/cloud/CloudPush.h"
#include "platform/cloud/EventUplink.h"
#include "platform/cloud/FormReports.h"
#include "platform/cloud/Network.h"
#include "platform/cloud/RestBackend.h"
#include "platform/desktop/AccountPicker.h"
#include "platform/desktop/DesktopDevice.h"
#include "platform/desktop/DesktopHaptics.h"
#include "platform/desktop/DesktopNotifications.h"
#include "platform/desktop/FilePreferences.h"
#include "platform/desktop/HouseAds.h"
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
    Network network{options.CloudFolder(), options.contentFolder, options.IsAttended()};
    RestBackend backend{};
    AccountPicker accountPicker{};

    // Marketing, messages and advertisements.
    EventUplink uplink{};
    CloudAnalytics analytics{uplink};
    CloudAttribution attribution{uplink};
    CloudConversions conversions{uplink};
    CloudPush push{};
    HouseAds ads{};

    // Problem reports.
    FormReports reports{};
};

}  // namespace lumarix
