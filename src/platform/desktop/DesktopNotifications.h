#pragma once

#include <QTimer>
#include <map>

#include "engine/Owner.h"
#include "platform/Notifications.h"

namespace lumarix {

/// A desktop schedules nothing for an app, so this keeps the schedule and hands what falls due to the desktop's
/// notification service, for as long as the game runs.
class DesktopNotifications final : public Notifications, Owner {
public:
    /// Unattended, nothing reaches the desktop.
    explicit DesktopNotifications(bool isAttended);

    int SystemLevel() const override { return systemLevel; }
    bool AreEnabled() const override { return permission == PermissionStatus::Allowed; }
    PermissionStatus Permission() const override { return permission; }
    void RequestPermission() override;

    std::vector<std::string> ChannelIds() const override;
    void CreateChannel(const NotificationChannel& channel) override { channels[channel.id] = channel; }
    void DeleteChannel(const std::string& id) override { channels.erase(id); }

    int Send(LocalNotification notification) override;
    bool IsScheduled(int id) const override { return scheduled.contains(id); }
    void Cancel(int id) override { scheduled.erase(id); }
    void CancelAllScheduled() override { scheduled.clear(); }
    void CancelAll() override { scheduled.clear(); }

    std::optional<LocalNotification> LastIntent() const override { return lastIntent; }
    void SetReceivedListener(Listener other) override { listener = std::move(other); }

    // What a phone would hold. A desktop needs no permission; a test sets these to play any other device.
    int systemLevel = 34;
    PermissionStatus permission = PermissionStatus::Allowed;
    std::map<std::string, NotificationChannel> channels;
    std::map<int, LocalNotification> scheduled;
    std::optional<LocalNotification> lastIntent;

private:
    void DeliverDue();
    void ShowOnDesktop(const LocalNotification& notification) const;

    const bool isAttended;
    Listener listener;
    int lastId = 0;
    QTimer pollTimer;
};

}  // namespace lumarix
