#pragma once

#include "core/flow/GameConfig.h"
#include "core/flow/GameManager.h"
#include "events/calendar/CalendarEventsController.h"
#include "events/gifts/GiftBoxController.h"
#include "play/reports/OrvellUserReportPlugin.h"
#include "services/accounts/FirebaseAuthenticationPlugin.h"
#include "services/ads/AdManager.h"
#include "services/ads/ApplovinMAXPlugin.h"
#include "services/analytics/FirebaseAnalyticsPlugin.h"
#include "services/cloud/FirebasePlugin.h"
#include "services/cloud/FirebaseRemoteConfigPlugin.h"
#include "services/connectivity/InternetConnectionManager.h"
#include "services/content/CloudflarePlugin.h"
#include "services/content/FirebaseStoragePlugin.h"
#include "services/marketing/FacebookPlugin.h"
#include "services/marketing/TenjinPlugin.h"
#include "services/marketing/TiktokPlugin.h"
#include "services/messaging/FirebaseMessagingPlugin.h"
#include "shell/localization/LocalizationController.h"
#include "shell/notifications/NotificationsManager.h"
#include "shell/sound/SoundManager.h"

namespace lumarix {

/// Every service of the game, in the order of creation. Each sets its own `Instance`.
struct Services {
    // Analytics, marketing and advertisements.
    FirebaseAnalyticsPlugin analytics;
    FirebaseMessagingPlugin messaging;
    TenjinPlugin tenjin;
    TiktokPlugin tiktok;
    FacebookPlugin facebook;
    ApplovinMAXPlugin applovin;
    AdManager adManager;

    // The cloud.
    FirebasePlugin firebasePlugin;
    FirebaseRemoteConfigPlugin firebaseRemoteConfigPlugin;
    FirebaseAuthenticationPlugin firebaseAuthenticationPlugin;
    FirebaseStoragePlugin firebaseStoragePlugin;
    CloudflarePlugin cloudflarePlugin;
    InternetConnectionManager internetConnectionManager;

    // Sound and notifications.
    SoundManager soundManager;
    OrvellUserReportPlugin userReportPlugin;
    NotificationsManager notificationsManager;

    // Events and rewards.
    GiftBoxController giftBoxController;
    CalendarEventsController calendarEventsController;

    // The host and the flow, which loads the player record and starts the game on its first frame.
    GameConfig gameConfig;
    LocalizationController localizationController;
    GameManager gameManager;
};

}  // namespace lumarix
