/*
 * Declares the calls through which the game reports events and user properties. The typed methods
 * end in the LogAnalyticsEvent overload with parameters, where the off switch is checked, while
 * the user properties and the collection switch go straight to the platform. Texts are taken as
 * views and copied before they are passed on, so a caller's buffer has to last only for the call.
 */
#pragma once

#include <string>
#include <string_view>

#include "engine/Singleton.h"
#include "platform/Analytics.h"
#include "services/analytics/LevelInfo.h"

namespace lumarix {

/// The catalogue of analytics events: their names, parameters and types are fixed here and nowhere else.
/// Every event is dropped while analytics is switched off.
class FirebaseAnalyticsPlugin : public Singleton<FirebaseAnalyticsPlugin> {
public:
    using Text = std::string_view;

    /// Refreshes the level number among the user properties first.
    void LogAnalyticsEvent(Text name, const Parameters& adParameters) const;
    // For events without parameters; the level number is not refreshed.
    void LogAnalyticsEvent(Text name) const;
    void SetUserProperty(Text name, Text value) const;
    // Has to be called again after the user id, language or levels scheme changes, as nothing here
    // watches them.
    void UpdateCurrentUserProperties() const;
    void SetAnalyticsCollectionEnabled(bool isEnabled) const;

    void LogEventLevelActivated(int levelNumber, Text filename, Text currentLocalizationPrefix, Text countryCode) const;
    void LogEventLevelPassed(int levelNumber, Text filename, Text currentLocalizationPrefix, double progress,
                             Text countryCode, int state) const;
    // A member that was never filled in is sent with its default and cannot be told from a real
    // value.
    void LogEventLevelInfo(const LevelInfo& info) const;
    void LogEventProblemInTask(int levelNumber, Text levelFilename, Text problemValue, Text reportDescriptionText,
                               Text wheelInfo) const;
    void LogEventAllLevelAchievement(Text category, Text language, Text country, int levelNumber) const;

    void LogEventLanguageSelectTap(Text category, Text language) const;
    void LogEventAppScreenView(Text screenName, Text sourceName) const;

    void LogEventCategoryPlayTap(Text name) const;
    // amountSpent carries no unit, so unlockMethod has to tell how to read it.
    void LogEventCategoryUnlock(Text name, Text unlockMethod, int amountSpent) const;
    void LogEventCategoryActivated(Text name) const;
    void LogEventCategoryCompleted(Text name) const;

    void LogEventSignInInitiated(Text providerId) const;
    void LogEventSignInCompleted(Text providerId, bool isSuccess) const;
    void LogEventAccountDeleted(Text reason, bool isSuccess) const;

    // The id and the key must describe the same calendar event; nothing here compares them.
    void LogEventCalendarEventUnlock(int calendarEventId, Text calendarEventLocalizationKey) const;
    void LogEventCalendarEventActivated(int calendarEventId, Text calendarEventLocalizationKey) const;
    void LogEventCalendarEventMedalCompleted(int calendarEventId, Text calendarEventLocalizationKey) const;
    void LogEventCalendarEventTrophyCompleted(int calendarEventId, Text calendarEventLocalizationKey) const;

    // The advertising code passes the name of a RewardType member, as NameOf gives it.
    void LogEventRewardedAdClick(Text rewardType) const;
    void LogEventRewardedAdCompleted(Text rewardType) const;
    void LogEventCoinSpend(int amount, Text rewardType) const;

    void LogEventUpdatePopupShown(int currentBuildNumber, int lastBuildNumber) const;
    void LogEventUpdatePopupUpdateClicked(int currentBuildNumber, int lastBuildNumber) const;
    void LogEventUpdatePopupSkipClicked(int currentBuildNumber, int lastBuildNumber) const;
};

}  // namespace lumarix
