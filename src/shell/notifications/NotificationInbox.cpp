/*
 * Takes in notifications from two sources, the listener for those arriving while the game runs and
 * the intent that opened it, and passes both to Handle. Handle drops ids it has seen, reads the
 * type out of the intent data and starts a routine that logs it once the game has loaded.
 * Exceptions from handling are logged at both entrances and go no further.
 */
#include "shell/notifications/NotificationInbox.h"

#include "core/flow/GameManager.h"
#include "core/model/JsonFields.h"
#include "core/model/ListExtensions.h"
#include "engine/Log.h"
#include "platform/Notifications.h"

namespace lumarix {
namespace {

constexpr double kPauseAfterLoading = 0.4;

// Takes its string by value: the routine outlives the call that starts it, and a reference would
// dangle by the time the wait ends.
Routine OnSuccessMessageReceived(std::string typeValue) {
    Log::Info("OnSuccessMessageReceived");
    co_await Until([] { return GameManager::Instance->isAllLoaded; });
    co_await Seconds(kPauseAfterLoading);
    Log::Info("{0}", typeValue);
}

}  // namespace

// The listener is bound to this object's raw pointer, so it must not outlive the object.
NotificationInbox::~NotificationInbox() { Notifications::Instance->SetReceivedListener({}); }

void NotificationInbox::Listen() {
    Notifications::Instance->SetReceivedListener(
        std::bind_front(&NotificationInbox::OnLocalNotificationReceivedAndroid, this));
}

void NotificationInbox::ReadLastIntent() {
    try {
        const std::optional<LocalNotification> notification = Notifications::Instance->LastIntent();
        if (!notification) return;
        Log::Info("GetLocalNotificationIntentData App opened from notification! ID: {0}, Title: {1}, Body: {2}",
                  notification->id, notification->title, notification->body);
        Handle(*notification);
    } catch (const std::exception& error) {
        Log::Error("{0}", error.what());
    }
}

void NotificationInbox::OnLocalNotificationReceivedAndroid(const LocalNotification& notification) {
    Log::Info("Received a new local notification: Id: {0} Title: {1} Body:{2}", notification.id, notification.title,
              notification.body);
    try {
        Handle(notification);
    } catch (const std::exception& error) {
        Log::Error("{0}", error.what());
    }
}

void NotificationInbox::Handle(const LocalNotification& notification) {
    const std::string id = std::to_string(notification.id);
    if (ListExtensions::EqualsAny(tmpNotificationIdsReceived, id)) return;
    // Remembered before the data is read, so a notification whose data fails to parse is not tried
    // again when the same id turns up from the other source.
    tmpNotificationIdsReceived.push_back(id);

    const std::string intentData = notification.intentData.value_or("");
    if (intentData.empty()) return;
    const auto values = JsonFields::Parse<OrderedMap<std::string, std::string>>(intentData);
    if (const std::string* type = values.Find("type")) RunOnSuccessMessageReceived(*type);
}

void NotificationInbox::RunOnSuccessMessageReceived(std::string typeValue) {
    messageHandle.Start(OnSuccessMessageReceived(std::move(typeValue)));
}

}  // namespace lumarix
