/*
 * Maps each notification type to the name, channel, badge and calendar number that scheduling it
 * needs. Translation keys are built as text from the name and looked up at run time, so renaming a
 * kind or a key breaks the link without a compile error.
 */
#include "shell/notifications/NotificationKinds.h"

#include <fmt/core.h>

#include "engine/EnumNames.h"
#include "shell/notifications/NotificationChannels.h"

namespace lumarix {

// Daily gives DailyTitle_Notifications; if the lookup finds no such key, value() throws.
LocalizationKeys NotificationKind::TitleKey() const {
    return ParseEnum<LocalizationKeys>(name + "Title_Notifications").value();
}

LocalizationKeys NotificationKind::BodyKey() const {
    return ParseEnum<LocalizationKeys>(name + "Description_Notifications").value();
}

NotificationKind KindOf(LocalNotificationType type) {
    using enum LocalNotificationType;
    switch (type) {
        case Daily:
            return {"Daily", kGeneralChannel};
        case NewTipsPremium:
            return {"NewTipsPremium", kImportantChannel};
        case CloseTheApp:
            return {.name = "CloseTheApp", .channelId = kReminderChannel, .hasBadge = false};
        case AdCoinsAvailable:
            return {"AdCoinsAvailable", kGeneralChannel};
        case EnergyFullyRecovered:
            return {"EnergyFullyRecovered", kImportantChannel};
        default:
            // Counts from the first calendar type, so that one gives 1 and the next 2. This needs
            // the calendar types to be consecutive, and a new type without a case of its own lands
            // here too.
            const int number = static_cast<int>(type) - static_cast<int>(CalendarEventNotification1) + 1;
            return {.name = fmt::format("CalendarEventNotification{0}", number),
                    .channelId = kImportantChannel,
                    .calendarNumber = number};
    }
}

}  // namespace lumarix
