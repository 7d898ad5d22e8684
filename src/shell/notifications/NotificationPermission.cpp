/*
 * Answers whether notifications may be posted and asks the player for leave. Both paths read the
 * system level first: from 33 on the runtime permission decides, below that the system's own
 * switch does and there is nothing to ask.
 */
#include "shell/notifications/NotificationPermission.h"

#include <array>

#include "engine/Log.h"
#include "platform/Notifications.h"

namespace lumarix {
namespace {

/// Older systems have a switch in their settings instead.
constexpr int kFirstLevelWithPermission = 33;

std::string_view NameOf(PermissionStatus status) {
    // In the order of PermissionStatus; at() throws for a value beyond the fourth.
    constexpr std::array kNames{"NotRequested", "Allowed", "Denied", "RequestPending"};
    return kNames.at(static_cast<size_t>(status));
}

int GetAndroidSDKVersion() {
    try {
        const int level = Notifications::Instance->SystemLevel();
        Log::Info("androidVersionSdk: {0}", level);
        return level;
    } catch (const std::exception& error) {
        Log::Error("Failed to get android sdk version: {0}", error.what());
        // 0 is below 33, so an unknown level is treated as an old system: the settings switch is
        // consulted and no question is put.
        return 0;
    }
}

bool IsNotificationsEnabled() {
    try {
        const bool isEnabled = Notifications::Instance->AreEnabled();
        Log::Info("IsNotificationsEnabled: {0}", isEnabled ? "True" : "False");
        return isEnabled;
    } catch (const std::exception& error) {
        Log::Error("Failed to check notification status: {0}", error.what());
        return false;
    }
}

}  // namespace

bool NotificationsHasPermissionAndroid() {
    if (GetAndroidSDKVersion() < kFirstLevelWithPermission) return IsNotificationsEnabled();

    const PermissionStatus status = Notifications::Instance->Permission();
    Log::Info("PermissionStatus: {0}", NameOf(status));
    return status == PermissionStatus::Allowed;
}

Routine RequestNotificationPermission() {
    if (GetAndroidSDKVersion() < kFirstLevelWithPermission) co_return;

    Notifications::Instance->RequestPermission();
    // The answer comes later, so the routine waits for the status to leave RequestPending before
    // logging it.
    co_await Until([] { return Notifications::Instance->Permission() != PermissionStatus::RequestPending; });
    Log::Info("Permission status: {0}", NameOf(Notifications::Instance->Permission()));
}

}  // namespace lumarix
