#pragma once

#include <string>
#include <vector>

#include "engine/Routine.h"

namespace lumarix {

struct LocalNotification;

/// Handles the notifications that reach the running game or open it, each of them once.
class NotificationInbox {
public:
    ~NotificationInbox();

    void Listen();
    void ReadLastIntent();
    void RunOnSuccessMessageReceived(std::string typeValue);

private:
    void OnLocalNotificationReceivedAndroid(const LocalNotification& notification);
    void Handle(const LocalNotification& notification);

    std::vector<std::string> tmpNotificationIdsReceived;
    RoutineHandle messageHandle;
};

}  // namespace lumarix
