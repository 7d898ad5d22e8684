/*
 * Keeps scheduled notifications in memory and delivers them by polling once a second. Send notes a
 * notification and files it under a new id; DeliverDue takes out those whose time has come, shows
 * them on an attended desktop and passes them to the listener. A notification can therefore arrive
 * up to about a second late, or later if polling is held up.
 */
#include "platform/desktop/DesktopNotifications.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QGuiApplication>

#include "engine/Clock.h"
#include "platform/Outbox.h"

namespace lumarix {
namespace {

constexpr std::chrono::seconds kPollPeriod{1};
constexpr int kLeastImportanceWithSound = 3;
constexpr int kDesktopsOwnTimeout = -1;

}  // namespace

DesktopNotifications::DesktopNotifications(bool isAttended) : isAttended(isAttended) {
    // Frames stop while the window is minimised, which is just when a reminder is of use.
    if (isAttended) {
        pollTimer.callOnTimeout([this] { DeliverDue(); });
        pollTimer.start(kPollPeriod);
    } else {
        Every(ToSeconds(kPollPeriod), [this] { DeliverDue(); });
    }
}

void DesktopNotifications::RequestPermission() {
    // Nobody is asked: the first request grants the permission, and a status decided earlier is
    // left as it is.
    if (permission == PermissionStatus::NotRequested) permission = PermissionStatus::Allowed;
}

std::vector<std::string> DesktopNotifications::ChannelIds() const {
    std::vector<std::string> ids;
    for (const auto& [id, channel] : channels) ids.push_back(id);
    return ids;
}

int DesktopNotifications::Send(LocalNotification notification) {
    // Noted when it is scheduled, not when it is delivered, so the record also holds notifications
    // that never fire.
    Outbox::Note("notification", notification.title,
                 {{"body", notification.body},
                  {"channel", notification.channelId},
                  {"fireTime", ToText(notification.fireTime)},
                  {"number", int64_t{notification.number}}});
    // The id is set before the move, so the stored copy carries the key under which DeliverDue
    // erases it.
    notification.id = ++lastId;
    scheduled[lastId] = std::move(notification);
    return lastId;
}

void DesktopNotifications::DeliverDue() {
    const LocalTime now = Clock::LocalNow();
    // The due ones are copied out first, because erasing entries, or a listener that schedules
    // another, would change the map during the walk.
    std::vector<LocalNotification> due;
    for (const auto& [id, notification] : scheduled)
        if (notification.fireTime <= now) due.push_back(notification);

    for (const LocalNotification& notification : due) {
        scheduled.erase(notification.id);
        // Already erased by now, so one that falls due while notifications are off is dropped, not
        // postponed.
        if (!AreEnabled()) continue;
        if (isAttended) ShowOnDesktop(notification);
        // The listener is told even when the game is in front and nothing is shown on the desktop.
        if (listener) listener(notification);
    }
}

void DesktopNotifications::ShowOnDesktop(const LocalNotification& notification) const {
    // They all call the player back to the game, which is pointless while it is in front.
    if (QGuiApplication::applicationState() == Qt::ApplicationActive) return;

    const auto channel = channels.find(notification.channelId);
    // An unknown channel is silent, as is one with an importance below 3.
    const bool isSilent = channel == channels.end() || channel->second.importance < kLeastImportanceWithSound;
    QDBusMessage call = QDBusMessage::createMethodCall(
        "org.freedesktop.Notifications", "/org/freedesktop/Notifications", "org.freedesktop.Notifications", "Notify");
    // The type matters: D-Bus matches arguments by signature, and Notify expects an unsigned
    // number here, which a plain 0 would not be.
    const uint replacesNone = 0;
    const QStringList noActions;
    // The order of the arguments is fixed by the Notify call. The body is escaped because it may
    // be read as markup, so a "<" in the text must arrive as a character.
    call << QCoreApplication::applicationName() << replacesNone << QStringLiteral("applications-games")
         << QString::fromStdString(notification.title) << QString::fromStdString(notification.body).toHtmlEscaped()
         << noActions << QVariantMap{{"suppress-sound", isSilent}} << kDesktopsOwnTimeout;
    // Sent without waiting for a reply, so a desktop with no notification service does not hold up
    // the game.
    QDBusConnection::sessionBus().send(call);
}

}  // namespace lumarix
