#pragma once

#include <map>
#include <string>

#include "engine/Owner.h"
#include "engine/Singleton.h"
#include "engine/Time.h"
#include "shell/notifications/LocalNotificationType.h"
#include "shell/notifications/NotificationInbox.h"

namespace lumarix {

/// Keeps the device's schedule of local notifications in step with the game.
class NotificationsManager : public Singleton<NotificationsManager>, Owner {
public:
    /// Once a launch: sets up the channels, and asks for permission on the very first start.
    void Init();
    bool IsNotificationsHasPermission() const;

    /// Cancels everything and schedules it anew, in the current language.
    void SetUpAllNotifications();
    void SendNotificationOnce(LocalNotificationType localNotificationType);
    void SendNotificationForWeek(LocalNotificationType localNotificationType);
    void TryToSendCalendarEventNotificationsForNextEvent();
    void TryToScheduleEnergyFullyRecoveredNotification();
    /// The weekly kinds go only with the whole schedule.
    void TryToRemoveScheduledNotificationByType(LocalNotificationType localNotificationType);

    void GetLocalNotificationIntentDataAndroid() { inbox.ReadLastIntent(); }
    void RunOnSuccessMessageReceived(std::string typeValue) { inbox.RunOnSuccessMessageReceived(std::move(typeValue)); }

private:
    void Schedule(LocalNotificationType type, LocalTime deliveryTime);
    void SendNotificationAndroid(std::string title, std::string body, std::string channelId, LocalTime deliveryTime,
                                 bool badge, LocalNotificationType localNotificationType);
    void SetScheduledNotificationId(LocalNotificationType localNotificationType, int notificationId);
    static void RemoveScheduledNotification(int notificationId);
    static void RemoveAllScheduledNotifications();

    /// The last one scheduled of each kind.
    std::map<LocalNotificationType, int> notificationIds;
    NotificationInbox inbox;
};

}  // namespace lumarix
