/*
 * Makes sure that the device has the three channels of the table. If even one is missing, it
 * cancels the notifications, deletes the channels that exist and creates the whole table again.
 */
#include "shell/notifications/NotificationChannels.h"

#include <algorithm>
#include <array>

#include "core/model/ListExtensions.h"
#include "engine/Log.h"
#include "platform/Notifications.h"

namespace lumarix {
namespace {

// These numbers match Android's own constants for importance, sound attributes and visibility, so
// they can't be renumbered.
constexpr int kLowImportance = 2;
constexpr int kHighImportance = 4;
constexpr int kSonification = 4;
constexpr int kNotificationUsage = 5;
constexpr int kPublicOnLockScreen = 1;
constexpr std::uint32_t kGreenLight = 0xFF00FF00;

struct Channel {
    std::string_view id;
    std::string_view name;
    bool hasSound;
    bool showsBadge;
};

constexpr std::array<Channel, 3> kChannels{{
    {kGeneralChannel, "General", false, true},
    {kImportantChannel, "Important", true, true},
    {kReminderChannel, "Reminder", true, false},
}};

void RegisterNotificationChannel(const Channel& channel) {
    // The sound is set for every channel, but Android plays none at low importance, which keeps
    // General silent. The vibration pattern starts with a wait: 0 ms off, 250 on, 250 off, 250 on.
    Notifications::Instance->CreateChannel({
        .id = std::string(channel.id),
        .name = std::string(channel.name),
        .importance = channel.hasSound ? kHighImportance : kLowImportance,
        .showsBadge = channel.showsBadge,
        .sound = "notification_sound_rizadu",
        .soundContentType = kSonification,
        .soundUsage = kNotificationUsage,
        .lightColor = kGreenLight,
        .vibrationPattern = {0, 250, 250, 250},
        .lockScreenVisibility = kPublicOnLockScreen,
    });
    Log::Info("Push Notification Channel {0} registered!", channel.id);
}

void CreateAllNotificationChannels() {
    Log::Info("Creating all notification channels...");
    std::ranges::for_each(kChannels, RegisterNotificationChannel);
}

// Takes the ids found on the device, so channels that are no longer in the table go too.
void DeleteAllNotificationChannels(const std::vector<std::string>& ids) {
    Log::Info("Deleting all notification channels...");
    Notifications::Instance->CancelAll();
    for (const std::string& id : ids) Notifications::Instance->DeleteChannel(id);
}

}  // namespace

// Android restores a deleted channel's old settings when its id is created again, so a new sound
// or importance needs a new id.
void SetUpNotificationChannels() {
    const std::vector<std::string> existing = Notifications::Instance->ChannelIds();
    const auto exists = [&](const Channel& channel) { return ListExtensions::EqualsAny(existing, channel.id); };
    // Only ids are compared, and extra channels do not matter. With two of the three present,
    // everything is set up anew.
    if (std::ranges::all_of(kChannels, exists))
        return Log::Info("Notification Channels {0} {1} {2} already registered!", kGeneralChannel, kImportantChannel,
                         kReminderChannel);

    if (existing.empty())
        Log::Info("No existing channels found, creating all channels.");
    else
        DeleteAllNotificationChannels(existing);
    CreateAllNotificationChannels();
}

}  // namespace lumarix
