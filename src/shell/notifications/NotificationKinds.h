#pragma once

#include <string>
#include <string_view>

#include "core/model/LocalizationKeys.h"
#include "shell/notifications/LocalNotificationType.h"

namespace lumarix {

/// What all notifications of one kind have in common.
struct NotificationKind {
    /// Also the start of its translation keys.
    std::string name;
    std::string_view channelId;
    bool hasBadge = true;
    /// Which of a calendar event's announcements it is, from 1; 0 for the other kinds.
    int calendarNumber = 0;

    LocalizationKeys TitleKey() const;
    LocalizationKeys BodyKey() const;
};

NotificationKind KindOf(LocalNotificationType type);

}  // namespace lumarix
