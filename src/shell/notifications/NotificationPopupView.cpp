/*
 * Shows a popup whose text depends on where it was called from, and whose buttons open the
 * notification settings or close it. The settings button does not close the popup, so the player
 * leaves by the exit button, and that is where a newly given permission is noticed.
 */
#include "shell/notifications/NotificationPopupView.h"

#include <array>

#include "core/flow/GameConfig.h"
#include "services/messaging/FirebaseMessagingPlugin.h"
#include "shell/localization/LocalizationController.h"
#include "shell/notifications/NotificationsManager.h"

namespace lumarix {
namespace {

using enum LocalizationKeys;

struct Plea {
    LocalizationKeys title;
    LocalizationKeys body;
};

// By caller.
constexpr std::array<Plea, 3> kPleas{{
    {FromFortuneWheelTitle_NotificationView, FromFortuneWheelBody_NotificationView},
    {FromAdsInShopTitle_NotificationView, FromAdsInShopBody_NotificationView},
    {FromClickOnBlockedLevelTitle_NotificationView, FromClickOnBlockedLevelBody_NotificationView},
}};

}  // namespace

NotificationPopupView::NotificationPopupView() : BlurPopup("NotificationPopupView", Entrance::Scale) {
    HANDLE(OnSettingsButtonClick);
    HANDLE(OnExitButtonClick);
}

void NotificationPopupView::ShowView(NotificationPopupCallerNames callerName) {
    // Rows follow the order of NotificationPopupCallerNames: a new caller needs a row in the same
    // position, or at() throws.
    const Plea& plea = kPleas.at(static_cast<size_t>(callerName));
    titleText.SetText(Translate(plea.title));
    descriptionText.SetText(Translate(plea.body));
    Open([this] { PlayMainAnimation(); });
}

void NotificationPopupView::PlayMainAnimation() {
    mainAnimation.Play("Notification/Start");
    mainAnimation.Queue("Notification/Action");
    mainAnimation.QueueLoop("Notification/Loop");
}

void NotificationPopupView::OnSettingsButtonClick() { GameConfig::Instance->OpenNotificationSettings(); }

void NotificationPopupView::OnExitButtonClick() {
    CloseView();
    // Checked on leaving, because the player may just have changed the setting; without permission
    // no topics are subscribed here.
    if (NotificationsManager::Instance->IsNotificationsHasPermission())
        FirebaseMessagingPlugin::Instance->RunSubscribeToAllTopicsAtStart();
}

}  // namespace lumarix
