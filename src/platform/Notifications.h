#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/Singleton.h"
#include "engine/Time.h"

namespace lumarix {

enum class PermissionStatus { NotRequested, Allowed, Denied, RequestPending };

/// A kind of notification as the system's settings list it. The system keeps it from one run to the next.
struct NotificationChannel {
    std::string id;
    std::string name;
    int importance = 0;
    bool showsBadge = false;
    std::string sound;  ///< The name of a sound in the app's package.
    int soundContentType = 0;
    int soundUsage = 0;
    std::uint32_t lightColor = 0;       ///< ARGB.
    std::vector<int> vibrationPattern;  ///< Milliseconds, off and on in turn.
    int lockScreenVisibility = 0;
};

struct LocalNotification {
    int id = 0;  ///< Given by the system when it is sent.
    std::string channelId;
    std::string title;
    std::string body;
    std::string smallIcon;
    std::string largeIcon;
    LocalTime fireTime;
    int number = 0;  ///< The count on the launcher's badge.
    bool autoCancel = false;
    std::optional<std::string> intentData;
};

/// The local notifications of the device.
class Notifications : public Singleton<Notifications> {
public:
    using Listener = std::function<void(const LocalNotification&)>;

    virtual ~Notifications() = default;

    /// The system's SDK level, which decides how permission is asked for and tested.
    virtual int SystemLevel() const = 0;
    /// The app's switch in the system's settings, on systems that have no permission to ask for.
    virtual bool AreEnabled() const = 0;
    virtual PermissionStatus Permission() const = 0;
    /// The status is `RequestPending` until the player has answered.
    virtual void RequestPermission() = 0;

    virtual std::vector<std::string> ChannelIds() const = 0;
    virtual void CreateChannel(const NotificationChannel& channel) = 0;
    virtual void DeleteChannel(const std::string& id) = 0;

    /// Schedules the notification and returns its id.
    virtual int Send(LocalNotification notification) = 0;
    virtual bool IsScheduled(int id) const = 0;
    virtual void Cancel(int id) = 0;
    virtual void CancelAllScheduled() = 0;
    /// Also withdraws those that are already shown.
    virtual void CancelAll() = 0;

    /// The notification that the app was last opened from.
    virtual std::optional<LocalNotification> LastIntent() const = 0;
    /// Hears of notifications that fire while the game runs. An empty listener removes it.
    virtual void SetReceivedListener(Listener listener) = 0;
};

}  // namespace lumarix
